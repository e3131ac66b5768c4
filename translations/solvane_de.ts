<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/ui/about/AboutBox.cpp" line="+53"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Solvane is sun sign interpretation software. This program finds out your sun sign and gives a detailed report of characteristics and features of your sign. This helps you understand your positive and negative traits, thus helping you improve your personality.</source>
        <translation>Solvane ist eine Software zur Deutung von Sternzeichen. Das Programm ermittelt Ihr Sternzeichen und erstellt einen ausführlichen Bericht über die Eigenschaften und Merkmale Ihres Zeichens. So verstehen Sie Ihre Stärken und Schwächen besser und können an Ihrer Persönlichkeit arbeiten.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Click here for more details</source>
        <translation>Hier klicken für mehr Informationen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Geschäftsidee für zu Hause: Verdienen Sie online Geld mit Ihrem eigenen Internetgeschäft und bieten Sie diese Software unter Ihrer Marke an.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click here to visit %1</source>
        <translation>Hier geht es zu %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/app/Application.cpp" line="+25"/>
        <source>Application is already running</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
    <message>
        <source>Solvane is running but does not answer, so these readings could not be handed to it:

%1</source>
        <translation>Solvane läuft bereits, antwortet aber nicht. Diese Deutungen konnten deshalb nicht übergeben werden:

%1</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <location filename="../src/ui/datepicker/DatePicker.cpp" line="+27"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>EntryWindow</name>
    <message>
        <location filename="../src/ui/entry/EntryWindow.cpp" line="+79"/>
        <location line="+70"/>
        <source>Birth Day</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Hier klicken und jetzt %1 besuchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Gespeicherte Deutung öffnen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Your Details Please</source>
        <translation>Ihre Angaben, bitte</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Date</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Proceed</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Specify Your Sex</source>
        <translation>Bitte geben Sie Ihr Geschlecht an.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte wählen Sie ein gültiges Datum.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Bitte wählen Sie ein gültiges Datum.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../src/core/DateListTexts.cpp" line="+9"/>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>ProgramWindow</name>
    <message>
        <location filename="../src/ui/common/ProgramWindow.cpp" line="+13"/>
        <source>Solvane v%1</source>
        <translation>Solvane v%1</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <location filename="../src/report/ReadingFile.cpp" line="+56"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <location line="+13"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The reading could not be opened from %1.

%2</source>
        <translation>Die Deutung konnte nicht aus %1 geöffnet werden.

%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The reading could not be saved to %1.

%2</source>
        <translation>Die Deutung konnte nicht unter %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The reading cannot be saved: its %1 holds characters that a reading file cannot store.</source>
        <translation>Die Deutung kann nicht gespeichert werden: Das Feld „%1“ enthält Zeichen, die in einer Deutungsdatei nicht gespeichert werden können.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Ihre Sternzeichen-Deutung speichern …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rich Text Format (*.zod)</source>
        <translation>Rich Text Format (*.zod)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select the source file</source>
        <translation>Deutungsdatei auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solvane (*.zod)</source>
        <translation>Solvane (*.zod)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Check The File.</source>
        <translation>Bitte überprüfen Sie die Datei.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
</context>
<context>
    <name>ReportComposer</name>
    <message>
        <location filename="../src/report/ReportComposer.cpp" line="+41"/>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth: </source>
        <translation>Geburtsdatum: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2, %3</source>
        <translation>%2. %1 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Element: </source>
        <translation>Element: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruling Planet: </source>
        <translation>Herrscherplanet: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Positive Traits: </source>
        <translation>Stärken: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negative Traits: </source>
        <translation>Schwächen: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Number: </source>
        <translation>Glückszahl: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Color: </source>
        <translation>Glücksfarbe: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Day: </source>
        <translation>Glückstag: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compatibility: </source>
        <translation>Harmoniert mit: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Famous Personalities Born Under this Sign: </source>
        <translation>Berühmte Menschen dieses Sternzeichens: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Stone: </source>
        <translation>Geburtsstein: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quality: </source>
        <translation>Qualität: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Report Generated By %1</source>
        <translation>Bericht erstellt von %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <location filename="../src/report/ReportPrinting.cpp" line="+18"/>
        <source>Solvane reading</source>
        <translation>Solvane-Deutung</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <location filename="../src/ui/report/ReportWindow.cpp" line="+46"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Hier klicken und jetzt %1 besuchen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Verdienen Sie Geld mit Ihrem eigenen Internetgeschäft und bieten Sie diese Software unter Ihrer Marke an. Mehr dazu hier.</translation>
    </message>
</context>
<context>
    <name>SignCatalogue</name>
    <message>
        <location filename="../src/core/SignCatalogueData.cpp" line="+12"/>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+148"/>
        <location line="+143"/>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may be pioneers at heart, the first to step forward whenever something new needs to be tried.  You are energetic, brave and full of enthusiasm, and you meet every challenge head on without waiting to be asked. You are honest and direct, and people always know where they stand with you. Your confidence is contagious, so others often follow your lead without knowing why.  You act quickly and decisively, and you rarely let fear or doubt hold you back for long. You love competition and you enjoy testing your strength against others. You are generous with your time and warm with your friends, and you forgive quickly once a quarrel is over. Your optimism helps you recover from setbacks and start again with fresh energy.</source>
        <translation>Sie haben Pioniergeist und gehen voran, wann immer etwas Neues ausprobiert werden will. Sie sind energiegeladen, mutig und voller Begeisterung und stellen sich jeder Herausforderung direkt, ohne erst darum gebeten zu werden. Sie sind ehrlich und geradeheraus, und bei Ihnen weiß man immer, woran man ist. Ihr Selbstvertrauen ist ansteckend, sodass andere Ihnen oft folgen, ohne zu wissen, warum. Sie handeln schnell und entschlossen und lassen sich von Angst oder Zweifel selten lange aufhalten. Sie lieben den Wettbewerb und messen gern Ihre Kräfte mit anderen. Sie sind großzügig mit Ihrer Zeit und herzlich zu Ihren Freunden, und nach einem Streit verzeihen Sie schnell. Ihr Optimismus hilft Ihnen, Rückschläge zu überwinden und mit frischer Energie neu anzufangen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You may be arrogant sometimes, assuming that your way is the only way worth trying. You are impatient and you dislike waiting for others to catch up, which can make you seem pushy or rude.  You often act before you think, and your impulsive choices can lead you into trouble that a little planning would have avoided. Your temper flares quickly, and although it cools just as fast, the words spoken in anger may linger with others. You are selfish when you want something badly.  You tend to lose interest once the excitement of a new project fades, leaving tasks unfinished for someone else to complete.</source>
        <translation>Manchmal können Sie arrogant sein und meinen, nur Ihr eigener Weg sei es wert, ausprobiert zu werden. Sie sind ungeduldig und warten nicht gern, bis andere aufgeholt haben, was Sie aufdringlich oder unhöflich wirken lassen kann. Oft handeln Sie, bevor Sie nachdenken, und Ihre spontanen Entscheidungen können Sie in Schwierigkeiten bringen, die sich mit etwas Planung hätten vermeiden lassen. Ihr Temperament flammt schnell auf, und auch wenn es ebenso schnell wieder abkühlt, können im Zorn gesagte Worte anderen lange nachhängen. Wenn Sie etwas unbedingt wollen, sind Sie selbstsüchtig. Sobald der Reiz eines neuen Vorhabens verfliegt, verlieren Sie leicht das Interesse und überlassen es anderen, die Aufgaben zu Ende zu bringen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+254"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="-253"/>
        <source>Leo &amp; Sagittarius</source>
        <translation>Löwe und Schütze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leonardo da Vinci, Charlie Chaplin, Vincent van Gogh, Johann Sebastian Bach, Elton John</source>
        <translation>Leonardo da Vinci, Charlie Chaplin, Vincent van Gogh, Johann Sebastian Bach, Elton John</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+111"/>
        <location line="+107"/>
        <location line="+109"/>
        <source>Cardinal</source>
        <translation>kardinal</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+155"/>
        <location line="+135"/>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <location line="-289"/>
        <location line="+185"/>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>You are patient and enduring, willing to work steadily toward any goal long after others have given up. You are reliable and practical, and the people around you know they can count on your word.  You value comfort and beauty, and you have a fine appreciation of good food, music, art and nature. You are loyal and affectionate with those you love, and your friendships tend to last a lifetime. You stay calm under pressure and rarely lose your composure, which makes you a steadying presence in any group.  You are careful with money and very good at building security for yourself and your family. Once you commit to something you see it through to the end. Your gentle, warm, generous and down to earth manner puts people at ease and earns their trust.</source>
        <translation>Sie sind geduldig und ausdauernd und arbeiten beharrlich auf jedes Ziel hin, auch lange nachdem andere aufgegeben haben. Sie sind zuverlässig und praktisch veranlagt, und die Menschen um Sie herum wissen, dass sie sich auf Ihr Wort verlassen können. Sie schätzen Komfort und Schönheit und haben einen feinen Sinn für gutes Essen, Musik, Kunst und Natur. Den Menschen, die Sie lieben, sind Sie treu und herzlich zugetan, und Ihre Freundschaften halten oft ein Leben lang. Unter Druck bleiben Sie ruhig und verlieren selten die Fassung, was Sie in jeder Gruppe zu einem ruhenden Pol macht. Sie gehen sorgsam mit Geld um und verstehen es sehr gut, für sich und Ihre Familie Sicherheit zu schaffen. Wenn Sie sich einmal auf etwas einlassen, bringen Sie es auch zu Ende. Ihre sanfte, warme, großzügige und bodenständige Art gibt den Menschen ein gutes Gefühl und gewinnt ihr Vertrauen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are very stubborn, and once your mind is made up it is almost impossible to shift it. You resist change even when it would help you, preferring the familiar to the new.  You can be possessive of the people and things you own, and jealousy can creep in. You may be lazy or self-indulgent when life is comfortable. Your slow pace can frustrate others, and your anger, though rare, is fierce once roused.</source>
        <translation>Sie sind sehr stur, und wenn Sie sich einmal entschieden haben, ist es fast unmöglich, Sie umzustimmen. Sie sträuben sich gegen Veränderungen, selbst wenn sie Ihnen helfen würden, und ziehen das Vertraute dem Neuen vor. Bei Menschen und Dingen, die Sie als Ihr Eigen betrachten, können Sie besitzergreifend sein, und leicht schleicht sich Eifersucht ein. Wenn das Leben bequem ist, neigen Sie womöglich zu Trägheit oder Genusssucht. Ihr langsames Tempo kann andere zur Verzweiflung bringen, und Ihr Zorn ist zwar selten, aber heftig, wenn er einmal geweckt ist.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+183"/>
        <location line="+181"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="-363"/>
        <source>Capricorn &amp; Virgo</source>
        <translation>Steinbock und Jungfrau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Karl Marx, Sigmund Freud, Johannes Brahms, Salvador Dali, Harry S. Truman</source>
        <translation>Karl Marx, Sigmund Freud, Johannes Brahms, Salvador Dalí, Harry S. Truman</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <location line="+99"/>
        <location line="+112"/>
        <source>Fixed</source>
        <translation>fix</translation>
    </message>
    <message>
        <location line="-330"/>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+150"/>
        <location line="+142"/>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <location line="-291"/>
        <location line="+120"/>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>You are very adjusting in nature, able to fit into almost any company and any situation with ease. You are quick witted, curious and clever, and you love to learn a little about everything.  You are a gifted talker and a lively, entertaining companion, with a fund of stories and jokes for every occasion. You can see both sides of an argument, which makes you a fair and open minded friend. You are youthful in spirit and full of ideas, and you bring energy and fun to the people around you. You adapt quickly when plans change and you enjoy variety, travel and new experiences.  You are good with words and often shine in writing, teaching, sales, journalism or the media. Your charm and sense of humour win you friends easily wherever you go.</source>
        <translation>Sie sind sehr anpassungsfähig und finden sich mühelos in fast jeder Gesellschaft und jeder Lage zurecht. Sie sind schlagfertig, neugierig und klug und möchten von allem ein bisschen wissen. Sie reden gern und gut, sind lebhafte, unterhaltsame Gesellschaft und haben für jede Gelegenheit eine Geschichte oder einen Witz parat. Sie können beide Seiten einer Diskussion sehen, was Sie in der Freundschaft fair und aufgeschlossen macht. Sie sind jung im Herzen und voller Ideen und bringen Schwung und Spaß zu den Menschen um Sie herum. Wenn sich Pläne ändern, stellen Sie sich schnell darauf ein, und Sie lieben Abwechslung, Reisen und neue Erfahrungen. Sie können gut mit Worten umgehen und glänzen oft beim Schreiben, Unterrichten, im Verkauf, im Journalismus oder in den Medien. Mit Ihrem Charme und Ihrem Humor gewinnen Sie überall leicht Freunde.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are inconsistent in your moods and opinions, and people may find it hard to know which side of you they will meet. You are easily bored and you may jump from one interest to the next without finishing what you started.  You are restless and nervous, unable to sit still or relax for long. You scatter your energies over too many projects at once. Your quick tongue can turn to gossip, and you may stretch the truth to make a tale more amusing.  You can seem superficial, avoiding deep feelings by keeping everything light.</source>
        <translation>Sie sind unbeständig in Ihren Stimmungen und Meinungen, und andere wissen oft nicht, welche Seite von Ihnen sie gerade antreffen. Sie langweilen sich schnell und springen womöglich von einem Interesse zum nächsten, ohne zu beenden, was Sie angefangen haben. Sie sind rastlos und nervös und können nicht lange still sitzen oder entspannen. Sie verzetteln Ihre Kräfte auf zu viele Vorhaben zugleich. Ihre flinke Zunge kann ins Tratschen geraten, und um eine Geschichte unterhaltsamer zu machen, nehmen Sie es mit der Wahrheit nicht immer so genau. Sie können oberflächlich wirken, weil Sie tiefen Gefühlen ausweichen und alles leicht nehmen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+113"/>
        <location line="+181"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>Aquarius &amp; Libra</source>
        <translation>Wassermann und Waage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Marilyn Monroe, John F. Kennedy, Arthur Conan Doyle, Igor Stravinsky, Ralph Waldo Emerson</source>
        <translation>Marilyn Monroe, John F. Kennedy, Arthur Conan Doyle, Igor Strawinsky, Ralph Waldo Emerson</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Agate</source>
        <translation>Achat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+113"/>
        <location line="+105"/>
        <location line="+109"/>
        <source>Mutable</source>
        <translation>veränderlich</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+146"/>
        <location line="+148"/>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very sensitive and caring, and you feel the moods of the people around you almost as if they were your own. You are deeply devoted to your home and family, and you work hard to make them safe and comfortable.  You are loyal and protective, and once someone has earned a place in your heart you will stand by them through anything. You have a splendid memory, especially for the people and places you love, and you treasure old photographs, letters and family traditions. You are imaginative and intuitive, often sensing what others need before they ask.  You are a natural nurturer and a good listener, and friends turn to you for comfort and sympathy. You are careful and shrewd with money, you save for a rainy day, and you rarely take foolish risks. Your kindness, tenderness and gentle sense of humour make others feel truly welcome and at home with you.</source>
        <translation>Sie sind sehr einfühlsam und fürsorglich und spüren die Stimmungen der Menschen um Sie herum fast so, als wären es Ihre eigenen. Sie hängen sehr an Ihrem Zuhause und Ihrer Familie und tun viel dafür, dass sie sicher und geborgen sind. Sie sind treu und beschützend, und wer sich einmal einen Platz in Ihrem Herzen erobert hat, dem stehen Sie in allen Lebenslagen bei. Sie haben ein ausgezeichnetes Gedächtnis, besonders für die Menschen und Orte, die Sie lieben, und Sie hüten alte Fotos, Briefe und Familientraditionen wie einen Schatz. Sie sind fantasievoll und intuitiv und spüren oft, was andere brauchen, noch bevor sie darum bitten. Sie kümmern sich ganz natürlich um andere und können gut zuhören, und Ihre Freunde suchen bei Ihnen Trost und Mitgefühl. Sie gehen vorsichtig und klug mit Geld um, legen etwas für schlechte Zeiten zurück und gehen selten leichtsinnige Risiken ein. Mit Ihrer Freundlichkeit, Ihrer Zärtlichkeit und Ihrem sanften Humor geben Sie anderen das Gefühl, bei Ihnen wirklich willkommen und zu Hause zu sein.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You are very moody, and your feelings can change as quickly as the tide. You are easily hurt, and you may take innocent remarks as personal criticism.  When you feel wounded you tend to withdraw into your shell and sulk rather than say what is wrong. You can cling too tightly to the people you love, and you might become possessive or overprotective. You find it hard to let go of the past and may hold on to old grudges for years.  You may be timid and let good chances pass you by. Your worries can grow out of all proportion, and you may use guilt to get your own way.</source>
        <translation>Sie sind sehr launisch, und Ihre Gefühle können so schnell wechseln wie Ebbe und Flut. Sie sind leicht verletzt und fassen harmlose Bemerkungen womöglich als persönliche Kritik auf. Wenn Sie sich gekränkt fühlen, ziehen Sie sich gern in Ihr Schneckenhaus zurück und schmollen, statt zu sagen, was los ist. Sie klammern sich manchmal zu sehr an die Menschen, die Sie lieben, und können besitzergreifend oder überfürsorglich werden. Es fällt Ihnen schwer, die Vergangenheit loszulassen, und alten Groll tragen Sie womöglich jahrelang mit sich herum. Vielleicht sind Sie zu zaghaft und lassen gute Gelegenheiten verstreichen. Ihre Sorgen können jedes Maß übersteigen, und manchmal setzen Sie Schuldgefühle ein, um Ihren Willen durchzusetzen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces &amp; Scorpio</source>
        <translation>Fische und Skorpion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nelson Mandela, Princess Diana, Frida Kahlo, Helen Keller, Franz Kafka</source>
        <translation>Nelson Mandela, Prinzessin Diana, Frida Kahlo, Helen Keller, Franz Kafka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are leaders and organisers by nature, and people look to you naturally when a firm decision has to be made. You are generous, warm hearted and loyal, and you give freely to all those you love.  You are proud and dignified, and you set yourself high standards.You love drama, colour and excitement, and you have a natural flair for entertaining others. You are creative and expressive, and you shine on any stage, whether in the theatre, the office or the family kitchen. You are confident and courageous, and you face difficulties with your head held high.  You are enthusiastic and cheerful, and your sunny optimism lifts the spirits of everyone around you. You are big hearted and forgiving, and you do not hold grudges once an apology is made. You are protective of the weak and you will defend a friend or a cause to the end.  You enjoy the finer things in life, and you know how to make any occasion special. Your honesty, vitality and sense of fun make you a much loved friend and partner.</source>
        <translation>Führen und Organisieren liegt Ihnen im Blut, und wenn eine klare Entscheidung gefragt ist, richten sich die Blicke ganz selbstverständlich auf Sie. Sie sind großzügig, warmherzig und treu und geben allen, die Sie lieben, mit vollen Händen. Sie sind stolz und würdevoll und stellen hohe Ansprüche an sich selbst. Sie lieben Dramatik, Farbe und Aufregung und haben ein natürliches Talent, andere zu unterhalten. Sie sind kreativ und ausdrucksstark und glänzen auf jeder Bühne, ob im Theater, im Büro oder in der Familienküche. Sie sind selbstbewusst und mutig und begegnen Schwierigkeiten erhobenen Hauptes. Sie sind begeisterungsfähig und fröhlich, und Ihr sonniger Optimismus hebt die Stimmung aller um Sie herum. Sie haben ein großes Herz, können verzeihen und tragen niemandem etwas nach, sobald er sich entschuldigt hat. Sie beschützen die Schwachen und verteidigen einen Freund oder eine Sache bis zuletzt. Sie genießen die schönen Dinge des Lebens und wissen, wie man jeden Anlass zu etwas Besonderem macht. Ihre Ehrlichkeit, Ihre Lebenskraft und Ihr Sinn für Spaß machen Sie in Freundschaft und Partnerschaft sehr beliebt.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>You have a violent temper. When your pride is wounded you may roar first and think afterward, saying things you soon regret.  You can be bossy and domineering, expecting others to follow your orders without question. You love praise and attention so much that you may sulk when the spotlight moves to someone else. You can be vain and arrogant, and you sometimes find it hard to admit that you are wrong.  You may be extravagant, spending too much on show and luxury. Your need to be admired can make you easy to flatter and slow to hear honest criticism. You can be intolerant of people who do not share your views, and stubborn when challenged.</source>
        <translation>Sie haben ein heftiges Temperament. Wenn Ihr Stolz verletzt ist, brüllen Sie womöglich erst los und denken später nach, und dabei sagen Sie Dinge, die Sie bald bereuen. Sie können herrisch und bestimmend sein und erwarten, dass andere Ihren Anweisungen ohne Widerrede folgen. Sie lieben Lob und Aufmerksamkeit so sehr, dass Sie vielleicht schmollen, wenn das Rampenlicht auf jemand anderen fällt. Sie können eitel und arrogant sein und tun sich manchmal schwer damit, einen Irrtum zuzugeben. Vielleicht neigen Sie zur Verschwendung und geben zu viel für Glanz und Luxus aus. Ihr Bedürfnis nach Bewunderung kann Sie empfänglich für Schmeicheleien und taub für ehrliche Kritik machen. Gegenüber Menschen, die Ihre Ansichten nicht teilen, können Sie intolerant sein, und wenn man Sie herausfordert, stur.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>8 &amp; 9</source>
        <translation>8 und 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Sagittarius</source>
        <translation>Widder und Schütze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Napoleon Bonaparte, Neil Armstrong, Barack Obama, Andy Warhol, Coco Chanel, Mick Jagger</source>
        <translation>Napoleon Bonaparte, Neil Armstrong, Barack Obama, Andy Warhol, Coco Chanel, Mick Jagger</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very modest and shy, and you would rather let your work speak for itself. You are practical, hard working and reliable, and you pay close attention to every detail.  You have a sharp, logical and analytical mind and you are good at solving problems that puzzle others. You are helpful and kind, and you quietly serve others without seeking praise. You are neat, tidy and well organised, and you keep your home and work in good order. Your honesty and sense of duty make you a trusted friend and colleague.</source>
        <translation>Sie sind sehr bescheiden und zurückhaltend und lassen lieber Ihre Arbeit für sich sprechen. Sie sind praktisch veranlagt, fleißig und zuverlässig und achten genau auf jedes Detail. Sie haben einen scharfen, logischen und analytischen Verstand und lösen gern Probleme, vor denen andere ratlos stehen. Sie sind hilfsbereit und freundlich und unterstützen andere still, ohne Lob zu erwarten. Sie sind ordentlich und gut organisiert und halten Ihr Zuhause und Ihre Arbeit in guter Ordnung. Wegen Ihrer Ehrlichkeit und Ihres Pflichtbewusstseins vertrauen Ihnen Freunde und Kollegen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your need for neatness and order can make you fussy and hard to please.  You are very critical, both of yourself and others, and you may nag about little flaws. You worry too much about health and minor details. You may be too reserved to show your feelings. Your high standards can make you a perfectionist who is never satisfied.</source>
        <translation>Ihr Hang zu Sauberkeit und Ordnung kann Sie pingelig machen, und man kann es Ihnen nur schwer recht machen. Sie sind sehr kritisch, mit sich selbst wie mit anderen, und nörgeln womöglich an kleinen Fehlern herum. Sie sorgen sich zu sehr um Ihre Gesundheit und um Kleinigkeiten. Vielleicht sind Sie zu zurückhaltend, um Ihre Gefühle zu zeigen. Ihre hohen Ansprüche können Sie zum Perfektionismus treiben, sodass Sie nie zufrieden sind.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3 &amp; 5</source>
        <translation>3 und 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Capricorn &amp; Taurus</source>
        <translation>Steinbock und Stier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mother Teresa, Michael Jackson, Leo Tolstoy, Agatha Christie, Antonin Dvorak</source>
        <translation>Mutter Teresa, Michael Jackson, Leo Tolstoi, Agatha Christie, Antonín Dvořák</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are highly diplomatic and tactful, and you always look for a peaceful way to settle a disagreement. You are charming, courteous and sociable, and people enjoy your company.  You have a strong sense of justice and fair play, and you will stand up for anyone who is treated unfairly. You love beauty and harmony in all its forms, and you have a refined taste in art, music, fashion and design. You are romantic and affectionate, and you give your best in close partnerships.  You are a good listener who can see every side of a question before giving a view. You are easygoing and gracious, and make guests feel welcome. Your gentle, cooperative nature helps you bring people together and build lasting friendships.</source>
        <translation>Sie sind äußerst diplomatisch und taktvoll und suchen immer nach einem friedlichen Weg, eine Meinungsverschiedenheit beizulegen. Sie sind charmant, höflich und gesellig, und man ist gern in Ihrer Gesellschaft. Sie haben einen ausgeprägten Sinn für Gerechtigkeit und Fairness und setzen sich für jeden ein, der ungerecht behandelt wird. Sie lieben Schönheit und Harmonie in allen Formen und haben einen feinen Geschmack in Kunst, Musik, Mode und Design. Sie sind romantisch und liebevoll und geben in engen Partnerschaften Ihr Bestes. Sie können gut zuhören und betrachten eine Frage von allen Seiten, bevor Sie sich eine Meinung bilden. Sie sind unkompliziert und zuvorkommend, und Ihre Gäste fühlen sich bei Ihnen willkommen. Mit Ihrer sanften, kooperativen Art bringen Sie Menschen zusammen und knüpfen dauerhafte Freundschaften.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You cannot take make decisions easily, and you may weigh every option until the chance slips away.  You hate conflict so much that you might agree with others just to keep the peace. You are easily swayed by other people&apos;s views. You may be vain about your appearance, and self-indulgent when life is easy. Your wish to please everyone can leave you seeming shallow.</source>
        <translation>Es fällt Ihnen schwer, Entscheidungen zu treffen, und Sie wägen womöglich jede Möglichkeit so lange ab, bis die Gelegenheit vorbei ist. Sie hassen Streit so sehr, dass Sie anderen vielleicht nur zustimmen, um den Frieden zu wahren. Sie lassen sich leicht von den Ansichten anderer beeinflussen. Vielleicht sind Sie eitel, was Ihr Aussehen betrifft, und genusssüchtig, wenn das Leben leicht ist. Ihr Wunsch, es allen recht zu machen, kann Sie oberflächlich wirken lassen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>6 &amp; 9</source>
        <translation>6 und 9</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquarius and Gemini</source>
        <translation>Wassermann und Zwillinge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mahatma Gandhi, John Lennon, Oscar Wilde, Friedrich Nietzsche, Arthur Miller</source>
        <translation>Mahatma Gandhi, John Lennon, Oscar Wilde, Friedrich Nietzsche, Arthur Miller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pluto and Mars</source>
        <translation>Pluto und Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are intense and passionate, and you put your whole heart into everything you do. You are determined and strong willed, and once you set a goal you pursue it with great patience.  You are perceptive and intuitive, and you can see through pretence and uncover hidden truths. You are loyal and devoted to the few people you truly trust, and you will protect them fiercely. You are brave and resourceful in any crisis, and you often find strength where others see none.  You are able to keep secrets safely and you always respect the privacy of others. You have a powerful ability to transform yourself and start again after a loss. Your magnetic presence and great depth of feeling draw others to you.</source>
        <translation>Sie sind intensiv und leidenschaftlich und legen Ihr ganzes Herz in alles, was Sie tun. Sie sind entschlossen und willensstark, und wenn Sie sich ein Ziel gesetzt haben, verfolgen Sie es mit großer Geduld. Sie sind scharfsinnig und intuitiv, durchschauen jede Verstellung und decken verborgene Wahrheiten auf. Den wenigen Menschen, denen Sie wirklich vertrauen, sind Sie treu ergeben, und Sie beschützen sie mit aller Kraft. In jeder Krise sind Sie mutig und einfallsreich und finden oft Kraft, wo andere keine sehen. Sie können Geheimnisse sicher bewahren und achten stets die Privatsphäre anderer. Sie haben die starke Fähigkeit, sich zu wandeln und nach einem Verlust neu anzufangen. Ihre magnetische Ausstrahlung und Ihre große Gefühlstiefe ziehen andere an.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your bluntness may hurt friends, and you often speak with a sting that is hard to forget.  You can be jealous and possessive, and you may find it hard to trust even those closest to you. You are secretive and you may hide your true feelings behind a cool mask. When you are hurt you can be vengeful, and you rarely forget or forgive a wrong done to you.  You may become obsessive and stubborn, refusing to let go of a plan or a feeling. Your need for control can make you cold, suspicious and manipulative.</source>
        <translation>Ihre Unverblümtheit kann Freunde verletzen, und Ihre Worte haben oft einen Stachel, den man nur schwer vergisst. Sie können eifersüchtig und besitzergreifend sein, und es fällt Ihnen womöglich schwer, selbst den Menschen zu vertrauen, die Ihnen am nächsten stehen. Sie sind verschlossen und verbergen Ihre wahren Gefühle gern hinter einer kühlen Maske. Wenn man Sie verletzt, können Sie rachsüchtig sein, und erlittenes Unrecht vergessen oder verzeihen Sie nur selten. Sie können sich verbeißen und stur werden und weigern sich dann, einen Plan oder ein Gefühl loszulassen. Ihr Bedürfnis nach Kontrolle kann Sie kalt, misstrauisch und manipulativ machen.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>2 &amp; 4</source>
        <translation>2 und 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burgundy and Black</source>
        <translation>Bordeauxrot und Schwarz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancer &amp; Pisces</source>
        <translation>Krebs und Fische</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pablo Picasso, Marie Curie, Bill Gates, Theodore Roosevelt, Jawaharlal Nehru</source>
        <translation>Pablo Picasso, Marie Curie, Bill Gates, Theodore Roosevelt, Jawaharlal Nehru</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are a happy go lucky person with a bright outlook on life, and you believe that things will turn out well in the end. You are honest, open and straightforward, and you always say exactly what you mean.  You love freedom, travel and adventure, and you are always eager to explore new places, ideas and cultures. You are generous and good natured, and you are quick to help anyone who is in need. You have a lively sense of humour and you can find something to laugh about in almost any situation.  You are curious and philosophical, and you enjoy long conversations about religion, law, education and the meaning of life. You are enthusiastic and optimistic, and your cheerful, adventurous spirit inspires others to aim high. You are broad minded and tolerant of people whose views differ from your own. Your friendly and carefree charm makes you popular wherever you go.</source>
        <translation>Sie sind ein unbeschwerter Mensch mit einer heiteren Lebenseinstellung und glauben, dass am Ende alles gut ausgeht. Sie sind ehrlich, offen und direkt und sagen immer genau, was Sie meinen. Sie lieben Freiheit, Reisen und Abenteuer und sind stets begierig, neue Orte, Ideen und Kulturen zu entdecken. Sie sind großzügig und gutmütig und helfen schnell jedem, der in Not ist. Sie haben einen lebhaften Humor und finden in fast jeder Lage etwas zum Lachen. Sie sind neugierig und philosophisch veranlagt und führen gern lange Gespräche über Religion, Recht, Bildung und den Sinn des Lebens. Sie sind begeisterungsfähig und optimistisch, und Ihr fröhlicher, abenteuerlustiger Geist spornt andere an, nach Höherem zu streben. Sie sind weltoffen und tolerant gegenüber Menschen, deren Ansichten sich von Ihren unterscheiden. Mit Ihrem freundlichen, unbekümmerten Charme sind Sie überall beliebt.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You may be too outspoken, and your blunt honesty can hurt people without your meaning to.  You are restless and impatient, and you might promise more than you deliver. You dislike routine and responsibility, and you may run from commitment. You can be careless with money and tactless in public.  Your love of risk may lead you to gamble on luck rather than plan for the future.</source>
        <translation>Vielleicht sind Sie zu freimütig, und Ihre unverblümte Ehrlichkeit kann andere verletzen, ohne dass Sie es wollen. Sie sind rastlos und ungeduldig und versprechen womöglich mehr, als Sie halten. Sie mögen weder Routine noch Verantwortung und laufen vielleicht vor Verpflichtungen davon. Mit Geld gehen Sie mitunter leichtfertig um, und in der Öffentlichkeit können Sie taktlos sein. Ihre Lust am Risiko verleitet Sie womöglich dazu, auf Ihr Glück zu setzen, statt für die Zukunft zu planen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>5 &amp; 7</source>
        <translation>5 und 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Leo</source>
        <translation>Widder und Löwe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</source>
        <translation>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are people with great ambition and determination, and you set your sights on long term goals. You are disciplined, patient and hard working, and you are willing to climb slowly and steadily toward success.  You are practical, sensible and responsible, and others rely on you to get things done properly. You have a dry and witty sense of humour that often surprises those who think you are serious. You are loyal and dependable, and you take your duties to family and friends very seriously.  You are careful with money and good at planning for the future. You respect tradition and experience, and you learn from the wisdom of those who came before you. Your quiet strength and self control carry you safely through hard times.</source>
        <translation>Sie sind ein Mensch mit großem Ehrgeiz und fester Entschlossenheit und haben langfristige Ziele fest im Blick. Sie sind diszipliniert, geduldig und fleißig und bereit, langsam und stetig zum Erfolg aufzusteigen. Sie sind praktisch, vernünftig und verantwortungsbewusst, und andere verlassen sich darauf, dass Sie die Dinge ordentlich erledigen. Sie haben einen trockenen, geistreichen Humor, der oft diejenigen überrascht, die Sie für ernst halten. Sie sind treu und verlässlich und nehmen Ihre Pflichten gegenüber Familie und Freunden sehr ernst. Sie gehen sorgsam mit Geld um und können gut für die Zukunft planen. Sie achten Tradition und Erfahrung und lernen aus der Weisheit derer, die vor Ihnen kamen. Ihre stille Stärke und Ihre Selbstbeherrschung tragen Sie sicher durch schwere Zeiten.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You are very rigid in your views, and you can be slow to welcome new ideas or different ways of doing things.  You may be pessimistic, expecting the worst and seeing problems before possibilities. You can be cold and aloof, hiding your feelings behind a wall of reserve. You may put work ahead of family and friends, and forget to relax and enjoy yourself. You can be stubborn and overly concerned with status, money and what others think of you.  Your ambition may make you ruthless or miserly, and you can be unforgiving of any weakness in others.</source>
        <translation>Sie sind in Ihren Ansichten sehr starr und öffnen sich nur langsam für neue Ideen oder andere Herangehensweisen. Vielleicht sind Sie pessimistisch, erwarten das Schlimmste und sehen eher die Probleme als die Möglichkeiten. Sie können kalt und unnahbar sein und Ihre Gefühle hinter einer Mauer der Zurückhaltung verbergen. Vielleicht stellen Sie die Arbeit über Familie und Freunde und vergessen, sich zu entspannen und das Leben zu genießen. Sie können stur sein und legen womöglich zu viel Wert auf Ansehen, Geld und darauf, was andere von Ihnen denken. Ihr Ehrgeiz kann Sie rücksichtslos oder geizig machen, und gegenüber den Schwächen anderer können Sie unnachsichtig sein.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>8, 2</source>
        <translation>8 und 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <location line="+33"/>
        <source>Taurus &amp; Virgo</source>
        <translation>Stier und Jungfrau</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Benjamin Franklin, Louis Pasteur, David Bowie, Mao Zedong</source>
        <translation>Isaac Newton, Martin Luther King Jr., Elvis Presley, Benjamin Franklin, Louis Pasteur, David Bowie, Mao Zedong</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Garnet</source>
        <translation>Granat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uranus and Saturn</source>
        <translation>Uranus und Saturn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are magnetic in nature, and people are drawn to your original mind and friendly manner. You are independent and inventive, and you enjoy finding new and better ways of doing things.  You welcome change and progress with open arms. You are humanitarian at heart, and you care very deeply about fairness, freedom and the welfare of the wider world. You are intelligent and open minded, and you can talk with people from every walk of life. You are loyal to your friends and to the causes you believe in.  You are tolerant of others&apos; differences and you never judge people by appearances. You think far ahead of your time, and your ideas often inspire those around you. Your honesty, idealism and unconventional spirit make you a true and valued friend.</source>
        <translation>Sie haben eine magnetische Ausstrahlung, und Ihr origineller Geist und Ihre freundliche Art ziehen die Menschen an. Sie sind unabhängig und erfinderisch und finden gern neue und bessere Wege, Dinge zu erledigen. Veränderung und Fortschritt empfangen Sie mit offenen Armen. Das Wohl der Menschen liegt Ihnen am Herzen, und Fairness, Freiheit und das Wohlergehen der ganzen Welt sind Ihnen sehr wichtig. Sie sind intelligent und aufgeschlossen und können mit Menschen aus allen Lebensbereichen reden. Sie halten Ihren Freunden und den Anliegen, an die Sie glauben, die Treue. Sie sind tolerant gegenüber den Eigenheiten anderer und beurteilen Menschen nie nach ihrem Äußeren. Sie denken Ihrer Zeit weit voraus, und Ihre Ideen inspirieren oft die Menschen um Sie herum. Ihre Ehrlichkeit, Ihr Idealismus und Ihr unkonventioneller Geist machen Freundschaften mit Ihnen echt und wertvoll.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You do not make friends easily on a deep level, and you may keep even those closest to you at a distance.  You can be detached and unemotional, preferring ideas to feelings. You are stubborn in your opinions and you may refuse to listen once your mind is made up. You can be unpredictable and rebellious, breaking rules simply to prove that you can. You may seem aloof or cold to those who want warmth and reassurance.  You dislike being told what to do, and you can be contrary and tactless. Your love of freedom may make you avoid commitment and responsibility. At times you can be eccentric, and your odd habits may puzzle the people who love you most.</source>
        <translation>Tiefe Freundschaften schließen Sie nicht leicht, und selbst die Menschen, die Ihnen am nächsten stehen, halten Sie womöglich auf Abstand. Sie können distanziert und nüchtern sein und ziehen Ideen den Gefühlen vor. Sie beharren auf Ihren Meinungen und hören vielleicht nicht mehr zu, wenn Sie sich einmal entschieden haben. Sie können unberechenbar und rebellisch sein und Regeln brechen, nur um zu beweisen, dass Sie es können. Auf Menschen, die sich Wärme und Zuspruch wünschen, wirken Sie womöglich unnahbar oder kühl. Sie lassen sich nicht gern sagen, was Sie tun sollen, und können widerspenstig und taktlos sein. Ihre Freiheitsliebe lässt Sie womöglich Bindungen und Verantwortung meiden. Manchmal sind Sie exzentrisch, und Ihre seltsamen Gewohnheiten können gerade die Menschen verwirren, die Sie am meisten lieben.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1, 7</source>
        <translation>1 und 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Charles Dickens, Bob Marley</source>
        <translation>Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neptune and Jupiter</source>
        <translation>Neptun und Jupiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very adjusting, friendly and easy to get along with, and you accept people just as they are. You are compassionate and kind, and you feel deeply for anyone who is suffering.  You are imaginative and artistic, and you often have a gift for music, poetry, painting or dance. You are intuitive and sensitive, and you can pick up on feelings that others miss. You are generous and selfless, and you will give your time and help without expecting anything in return.  You are gentle and romantic, and you bring tenderness to every relationship. You have a rich inner world and a spiritual outlook on life. Your patience and understanding make you a trusted friend and confidant.</source>
        <translation>Sie sind sehr anpassungsfähig, freundlich und umgänglich und nehmen die Menschen so, wie sie sind. Sie sind mitfühlend und gütig und leiden mit jedem, dem es schlecht geht. Sie sind fantasievoll und künstlerisch begabt und haben oft ein Talent für Musik, Dichtung, Malerei oder Tanz. Sie sind intuitiv und feinfühlig und spüren Gefühle, die anderen entgehen. Sie sind großzügig und selbstlos und schenken Ihre Zeit und Hilfe, ohne eine Gegenleistung zu erwarten. Sie sind sanft und romantisch und bringen Zärtlichkeit in jede Beziehung. Sie haben eine reiche Innenwelt und eine spirituelle Sicht auf das Leben. Dank Ihrer Geduld und Ihres Verständnisses vertraut man Ihnen und schüttet Ihnen gern das Herz aus.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You want people to sympathize with you, and you may play the victim when life gets hard.  You can be indecisive and easily led, and you may drift without a clear direction. You tend to escape from harsh reality into daydreams and fantasies. You are over sensitive and easily hurt, and you may be too trusting of people who take advantage of you.  Your lack of discipline can leave plans unfinished and bills unpaid.</source>
        <translation>Sie wünschen sich das Mitgefühl anderer und spielen womöglich das Opfer, wenn das Leben schwer wird. Sie können unentschlossen und leicht zu beeinflussen sein und treiben vielleicht ohne klares Ziel dahin. Sie neigen dazu, der harten Wirklichkeit in Tagträume und Fantasien zu entfliehen. Sie sind überempfindlich und leicht verletzt und vertrauen womöglich zu sehr Menschen, die Sie ausnutzen. Ihr Mangel an Disziplin kann dazu führen, dass Pläne unvollendet und Rechnungen unbezahlt bleiben.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>2, 6</source>
        <translation>2 und 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sea green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Albert Einstein, George Washington, Michelangelo Buonarroti, Frederic Chopin, Maurice Ravel</source>
        <translation>Albert Einstein, George Washington, Michelangelo Buonarroti, Frédéric Chopin, Maurice Ravel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
</context>
<context>
    <name>SignDetailsWindow</name>
    <message>
        <location filename="../src/ui/details/SignDetailsWindow.cpp" line="+38"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Geschäftsidee für zu Hause: Verdienen Sie Geld mit Ihrem eigenen Internetgeschäft und bieten Sie diese Software unter Ihrer Marke an. Mehr dazu hier.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Ihre Marke in dieser Software: mehr Kundenbindung und mehr Besucher. Tragen Sie hier Namen und Link Ihrer Website ein, Einzelheiten unter „Hilfe“. Hier klicken für mehr zum Co-Branding.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation>%1. Hier klicken und jetzt %2 besuchen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Date of Birth</source>
        <translation>Ihr Geburtsdatum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your Zodiac Sign</source>
        <translation>Ihr Sternzeichen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your Star Sign </source>
        <translation>Ihr Sternzeichen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Positive Traits</source>
        <translation>Stärken</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Negative Traits</source>
        <translation>Schwächen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Number</source>
        <translation>Glückszahl</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Day</source>
        <translation>Glückstag</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compatibility</source>
        <translation>Harmoniert mit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Berühmte Menschen dieses Zeichens</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>BirthStone</source>
        <translation>Geburtsstein</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+60"/>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+64"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+60"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visit Us Online</source>
        <translation>Unsere &amp;Website besuchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About Software</source>
        <translation>&amp;Über diese Software</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Donate</source>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money &amp;Online</source>
        <translation>Online &amp;Geld verdienen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1/%2/%3</source>
        <translation>%1. %2 %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mr. </source>
        <translation>Herr </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ms. </source>
        <translation>Frau </translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <location filename="../src/ui/support/SupportWindow.cpp" line="+38"/>
        <source>Your Name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Email Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Friend&apos;s Name</source>
        <translation>Name Ihres Freundes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail-Adresse Ihres Freundes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Message</source>
        <translation>Ihre Nachricht</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte geben Sie zwei verschiedene E-Mail-Adressen ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Name</source>
        <translation>Bitte geben Sie Ihren Namen ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Email</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Message</source>
        <translation>Bitte geben Sie Ihre Nachricht ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte geben Sie den Namen Ihres Freundes ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Bitte geben Sie die E-Mail-Adresse Ihres Freundes ein.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Hier klicken und jetzt %1 besuchen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Refer A Friend</source>
        <translation>Einem Freund empfehlen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>Jetzt &amp;empfehlen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Download Our Other Programs</source>
        <translation>Mehr Programme herunterladen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1 you will find a whole catalogue of programs for astrology, psychic readings, tarot, numerology and the occult, from the makers of Solvane. Many of them are free. Download them today and let them open new doors for you. New programs are added all the time, so come back often.</source>
        <translation>Auf %1 finden Sie einen ganzen Katalog mit Programmen zu Astrologie, Hellsehen, Tarot, Numerologie und Okkultismus – von den Machern von Solvane. Viele davon sind kostenlos. Laden Sie sie noch heute herunter und lassen Sie sich neue Türen öffnen. Es kommen ständig neue Programme hinzu, schauen Sie also oft vorbei.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Visit Our Software Catalogue Now</source>
        <translation>Jetzt zum Softwarekatalog</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Our programs exist only through your support. The best way to support us is to visit the %1 forum regularly and take part in its discussions.</source>
        <translation>Unsere Programme gibt es nur dank Ihrer Unterstützung. Am besten unterstützen Sie uns, indem Sie regelmäßig das Forum auf %1 besuchen und sich an den Diskussionen beteiligen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please visit the %1 forum regularly and take part in its discussions. We cannot maintain our programs without your visits.</source>
        <translation>Bitte besuchen Sie regelmäßig das Forum auf %1 und beteiligen Sie sich an den Diskussionen. Ohne Ihre Besuche können wir unsere Programme nicht weiterführen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 forum is a free discussion forum for all things mystic. Every visit you pay it helps us maintain this program.</source>
        <translation>Das Forum auf %1 ist ein kostenloses Diskussionsforum rund um alles Mystische. Jeder Ihrer Besuche dort hilft uns, dieses Programm weiterzuführen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 forum needs your help. Visit it regularly so that we can make more programs for you.</source>
        <translation>Das Forum auf %1 braucht Ihre Hilfe. Besuchen Sie es regelmäßig, damit wir weitere Programme für Sie entwickeln können.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/app/UpdateReminder.cpp" line="+45"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Möglicherweise gibt es eine neue Version dieser Software.<byte value="xd"/>Möchten Sie jetzt nach einem Update suchen?</translation>
    </message>
</context>
<context>
    <name>VendorSite</name>
    <message>
        <location filename="../src/web/VendorSite.cpp" line="+21"/>
        <source>The Web&apos;s Most Popular Discussion Forum</source>
        <translation>Das beliebteste Diskussionsforum im Netz</translation>
    </message>
</context>
</TS>
