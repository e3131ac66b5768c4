// Start-up of the real program against a window with one label: bench_startup [pairs].
// Both run with the first-idle probe loaded, each in private per-user folders that one warm-up
// start has set up, so that settings, the update reminder and the single-copy lock behave as on
// any later start. They run offscreen and, when DISPLAY names an X server, on it too. The starts
// alternate, pair by pair, and the medians of wall time, CPU time and peak resident memory are
// printed with their ratios, beside the instructions to the first idle that callgrind counts
// (median of three starts each), a figure that does not move with the machine's load.

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int defaultPairs = 30;
constexpr int startTimeoutMs = 30000;
constexpr int countedStarts = 3;
constexpr int countTimeoutMs = 300000;
constexpr double wallTarget = 1.3;
constexpr double memoryTarget = 1.18;

struct Sample {
    double wallMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

class Program {
public:
    Program(const char* label, const char* executable, const QString& home, const QString& platform)
        : m_label(label)
        , m_executable(executable) {
        for (const char* folder : {"runtime", "config", "cache", "data"})
            QDir(home).mkpath(QLatin1String(folder));
        // Qt accepts a runtime folder only if no one else may enter it.
        QFile::setPermissions(home + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(PROBE_PLUGIN_PATH));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                           QStringLiteral("solvanefirstidle"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        for (const QString& entry : environment.toStringList())
            m_environment.append(entry.toLocal8Bit());
        // Qt seeds its hashes at random; a fixed seed makes the counted starts repeat exactly.
        environment.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
        m_countedEnvironment = environment;
    }

    const char* label() const { return m_label; }

    // One start, timed from the spawn to the probe's report of the first idle.
    std::optional<Sample> Start() const {
        std::vector<char*> environment;
        for (const QByteArray& entry : m_environment)
            environment.push_back(const_cast<char*>(entry.constData()));
        environment.push_back(nullptr);
        char* arguments[] = {const_cast<char*>(m_executable), nullptr};

        int report[2];
        if (pipe(report) != 0)
            return {};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, report[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, report[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

        const auto started = std::chrono::steady_clock::now();
        pid_t child = 0;
        const int spawned =
            posix_spawn(&child, m_executable, &actions, nullptr, arguments, environment.data());
        close(report[1]);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            close(report[0]);
            return {};
        }
        const std::string line = ReadLine(report[0]);
        const auto idle = std::chrono::steady_clock::now();
        close(report[0]);
        long long cpuMicroseconds = 0;
        long peakKiB = 0;
        const bool reported =
            std::sscanf(line.c_str(), "idle %lld %ld", &cpuMicroseconds, &peakKiB) == 2;
        if (!reported)
            kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (!reported)
            return {};
        return Sample{std::chrono::duration<double, std::milli>(idle - started).count(),
                      cpuMicroseconds / 1000.0, peakKiB / 1024.0};
    }

    // The instructions of one start to its first idle, counted by callgrind; 0 if it failed.
    double CountInstructions(const QString& valgrind) const {
        QProcess process;
        process.setProcessEnvironment(m_countedEnvironment);
        process.start(valgrind, {QStringLiteral("--tool=callgrind"),
                                 QStringLiteral("--callgrind-out-file=/dev/null"),
                                 QString::fromLocal8Bit(m_executable)});
        if (!process.waitForStarted())
            return 0;
        const qint64 pid = process.processId();
        if (!process.waitForFinished(countTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            return 0;
        }
        if (!process.readAllStandardOutput().startsWith("idle "))
            return 0;
        // Only the program's own count: a child it forks (D-Bus looking for a session bus on
        // X11) reports one too, which includes what the program had done before the fork.
        const QRegularExpression collected(QStringLiteral("==%1== Collected : (\\d+)").arg(pid));
        const QRegularExpressionMatch match =
            collected.match(QString::fromLocal8Bit(process.readAllStandardError()));
        return match.hasMatch() ? match.captured(1).toDouble() : 0;
    }

private:
    // The first line the program writes, or what came before it gave up or timed out.
    static std::string ReadLine(int descriptor) {
        std::string line;
        pollfd waiting{descriptor, POLLIN, 0};
        char byte = 0;
        while (poll(&waiting, 1, startTimeoutMs) == 1 && read(descriptor, &byte, 1) == 1 &&
               byte != '\n')
            line += byte;
        return line;
    }

    const char* m_label;
    const char* m_executable;
    QByteArrayList m_environment;
    QProcessEnvironment m_countedEnvironment;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Medians {
    double wallMs;
    double cpuMs;
    double peakMiB;
};

Medians MediansOf(const std::vector<Sample>& samples) {
    std::vector<double> wall, cpu, peak;
    for (const Sample& sample : samples) {
        wall.push_back(sample.wallMs);
        cpu.push_back(sample.cpuMs);
        peak.push_back(sample.peakMiB);
    }
    return {Median(wall), Median(cpu), Median(peak)};
}

// The median count of a few starts, in millions; 0 if any start could not be counted.
double MedianInstructions(const Program& program, const QString& valgrind) {
    std::vector<double> counts;
    for (int start = 0; start < countedStarts; ++start) {
        const double count = program.CountInstructions(valgrind);
        if (count <= 0)
            return 0;
        counts.push_back(count / 1e6);
    }
    return Median(counts);
}

// Measures both programs on one platform and prints their table; false if a start failed.
bool Measure(const QString& platform, const char* platformName, int pairs,
             const QString& valgrind) {
    const QTemporaryDir floorHome;
    const QTemporaryDir programHome;
    if (!floorHome.isValid() || !programHome.isValid()) {
        std::fprintf(stderr, "cannot create the private folders\n");
        return false;
    }
    const Program programs[] = {
        {"one-label window", ONE_LABEL_EXECUTABLE, floorHome.path(), platform},
        {"solvane", SOLVANE_EXECUTABLE, programHome.path(), platform},
    };
    std::vector<Sample> samples[2];
    for (int round = -1; round < pairs; ++round) {
        // Half the pairs start with the one, half with the other.
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (round + turn) % 2 == 0 ? 0 : 1;
            const std::optional<Sample> sample = programs[which].Start();
            if (!sample) {
                std::fprintf(stderr, "%s did not report its first idle (%s)\n",
                             programs[which].label(), platformName);
                return false;
            }
            // Round -1 is the warm-up that sets the private folders up.
            if (round >= 0)
                samples[which].push_back(*sample);
        }
    }
    double instructions[2] = {0, 0};
    if (!valgrind.isEmpty()) {
        for (int which = 0; which < 2; ++which)
            instructions[which] = MedianInstructions(programs[which], valgrind);
    }

    const Medians floor = MediansOf(samples[0]);
    const Medians program = MediansOf(samples[1]);
    std::printf("Start-up to the first idle with the first window shown, %s, medians of %d "
                "alternating pairs; instructions: median of %d starts under callgrind\n\n",
                platformName, pairs, countedStarts);
    std::printf("%-18s %10s %10s %10s %14s\n", "", "wall ms", "CPU ms", "peak MiB",
                "instructions M");
    for (int which = 0; which < 2; ++which) {
        const Medians& medians = which == 0 ? floor : program;
        std::printf("%-18s %10.1f %10.1f %10.1f %14.2f\n", programs[which].label(), medians.wallMs,
                    medians.cpuMs, medians.peakMiB, instructions[which]);
    }
    std::printf("%-18s %10.2f %10.2f %10.2f %14.3f\n", "ratio", program.wallMs / floor.wallMs,
                program.cpuMs / floor.cpuMs, program.peakMiB / floor.peakMiB,
                instructions[0] > 0 ? instructions[1] / instructions[0] : 0.0);
    std::printf("%-18s %10.2f %10s %10.2f\n\n", "target, at most", wallTarget, "", memoryTarget);
    if (!valgrind.isEmpty() && (instructions[0] <= 0 || instructions[1] <= 0)) {
        std::fprintf(stderr, "callgrind could not count a start (%s)\n", platformName);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    const int pairs = argc > 1 ? std::atoi(argv[1]) : defaultPairs;
    if (pairs < 1) {
        std::fprintf(stderr, "usage: bench_startup [pairs]\n");
        return 2;
    }
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty())
        std::fprintf(stderr, "valgrind not found: no instruction counts\n");
    if (!Measure(QStringLiteral("offscreen"), "offscreen", pairs, valgrind))
        return 1;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("No X display (DISPLAY is unset): X11 not measured\n");
        return 0;
    }
    return Measure(QStringLiteral("xcb"), "X11", pairs, valgrind) ? 0 : 1;
}
