#pragma once

#include "ui/about/AboutBox.h"
#include "ui/details/SignDetailsWindow.h"
#include "ui/entry/EntryWindow.h"
#include "ui/reportwindow/ReportWindow.h"
#include "ui/support/SupportWindow.h"

#include <QString>

#include <functional>
#include <vector>

struct Reading;

// Every window of the program, in the order a user meets them, made as the program makes it
// and showing the given reading. Not shown yet.
struct WindowMaker {
    QString ObjectName;
    std::function<QWidget*(Reading&)> Make;
};

inline const std::vector<WindowMaker>& EveryWindow() {
    static const std::vector<WindowMaker> windows{
        {QStringLiteral("frmMain"),
         [](Reading& reading) {
             return new EntryWindow(reading);
         }},
        {QStringLiteral("frmSignDetails"),
         [](Reading& reading) {
             return new SignDetailsWindow(reading);
         }},
        {QStringLiteral("frmSave"),
         [](Reading& reading) {
             return new ReportWindow(reading);
         }},
        {QStringLiteral("frmAbout"),
         [](Reading&) {
             return new AboutBox;
         }},
        {QStringLiteral("frmNagScreen2"),
         [](Reading&) {
             return new SupportWindow;
         }},
    };
    return windows;
}
