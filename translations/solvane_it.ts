<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>Solvane è un programma di interpretazione del segno solare. Il programma individua il tuo segno solare e ti offre un resoconto dettagliato delle caratteristiche e dei tratti del tuo segno. Così puoi capire meglio i tuoi pregi e i tuoi difetti e migliorare la tua personalità.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Click here for more details</source>
        <translation>Fai clic qui per saperne di più</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Un’attività da casa: avvia la tua impresa online e guadagna. Offri questo programma con il marchio del tuo sito.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click here to visit %1</source>
        <translation>Fai clic qui per visitare %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/app/Application.cpp" line="+25"/>
        <source>Application is already running</source>
        <translation>Il programma è già in esecuzione.</translation>
    </message>
    <message>
        <source>Solvane is running but does not answer, so these readings could not be handed to it:

%1</source>
        <translation>Solvane è in esecuzione ma non risponde, quindi non è stato possibile passargli queste letture:

%1</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <location filename="../src/ui/datepicker/DatePicker.cpp" line="+27"/>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
</context>
<context>
    <name>EntryWindow</name>
    <message>
        <location filename="../src/ui/entry/EntryWindow.cpp" line="+79"/>
        <location line="+70"/>
        <source>Birth Day</source>
        <translation>Nascita</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Fai clic qui per visitare %1 ora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Apri una lettura salvata</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Your Details Please</source>
        <translation>I tuoi dati, per favore</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Date</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Proceed</source>
        <translation>&amp;Procedi</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sex</source>
        <translation>Sesso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Male</source>
        <translation>Uomo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Donna</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Please Enter Your Name</source>
        <translation>Inserisci il tuo nome.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Specify Your Sex</source>
        <translation>Indica il tuo sesso.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Scegli una data valida.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Scegli una data valida.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../src/core/DateListTexts.cpp" line="+9"/>
        <source>January</source>
        <translation>gennaio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>maggio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>dicembre</translation>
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
        <translation>Il file %1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <location line="+13"/>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sex</source>
        <translation>sesso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>month</source>
        <translation>mese</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>day</source>
        <translation>giorno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>year</source>
        <translation>anno</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The reading could not be opened from %1.

%2</source>
        <translation>Impossibile aprire la lettura da %1.

%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The reading could not be saved to %1.

%2</source>
        <translation>Impossibile salvare la lettura in %1.

%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The reading cannot be saved: its %1 holds characters that a reading file cannot store.</source>
        <translation>Impossibile salvare la lettura: il campo «%1» contiene caratteri che un file di lettura non può memorizzare.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Salva la lettura del tuo segno zodiacale…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rich Text Format (*.zod)</source>
        <translation>Rich Text Format (*.zod)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select the source file</source>
        <translation>Scegli il file di lettura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solvane (*.zod)</source>
        <translation>Solvane (*.zod)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Check The File.</source>
        <translation>Controlla il file.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It is a folder, not a file.</source>
        <translation>È una cartella, non un file.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
</context>
<context>
    <name>ReportComposer</name>
    <message>
        <location filename="../src/report/ReportComposer.cpp" line="+41"/>
        <source>Name: </source>
        <translation>Nome: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth: </source>
        <translation>Data di nascita: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2, %3</source>
        <translation>%2 %1 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Element: </source>
        <translation>Elemento: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruling Planet: </source>
        <translation>Pianeta dominante: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Positive Traits: </source>
        <translation>Pregi: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negative Traits: </source>
        <translation>Difetti: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Number: </source>
        <translation>Numero fortunato: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Color: </source>
        <translation>Colore fortunato: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Day: </source>
        <translation>Giorno fortunato: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compatibility: </source>
        <translation>Compatibilità: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Famous Personalities Born Under this Sign: </source>
        <translation>Personaggi famosi nati sotto questo segno: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Stone: </source>
        <translation>Pietra zodiacale: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quality: </source>
        <translation>Qualità: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Report Generated By %1</source>
        <translation>Resoconto creato da %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <location filename="../src/report/ReportPrinting.cpp" line="+18"/>
        <source>Solvane reading</source>
        <translation>Lettura di Solvane</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <location filename="../src/ui/report/ReportWindow.cpp" line="+46"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Fai clic qui per visitare %1 ora</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Report</source>
        <translation>Resoconto</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save</source>
        <translation>Sal&amp;va</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Un’attività da casa: avvia la tua impresa online e guadagna. Offri questo programma con il marchio del tuo sito. Fai clic qui per saperne di più.</translation>
    </message>
</context>
<context>
    <name>SignCatalogue</name>
    <message>
        <location filename="../src/core/SignCatalogueData.cpp" line="+12"/>
        <source>Aries</source>
        <translation>Ariete</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+148"/>
        <location line="+143"/>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may be pioneers at heart, the first to step forward whenever something new needs to be tried.  You are energetic, brave and full of enthusiasm, and you meet every challenge head on without waiting to be asked. You are honest and direct, and people always know where they stand with you. Your confidence is contagious, so others often follow your lead without knowing why.  You act quickly and decisively, and you rarely let fear or doubt hold you back for long. You love competition and you enjoy testing your strength against others. You are generous with your time and warm with your friends, and you forgive quickly once a quarrel is over. Your optimism helps you recover from setbacks and start again with fresh energy.</source>
        <translation>Forse hai l’animo del pioniere e sei il primo a farti avanti ogni volta che c’è qualcosa di nuovo da provare. Sei energico, coraggioso e pieno di entusiasmo, e affronti ogni sfida di petto senza aspettare che qualcuno te lo chieda. Sei onesto e diretto, e con te la gente sa sempre come stanno le cose. La tua sicurezza è contagiosa, tanto che spesso gli altri ti seguono senza sapere perché. Agisci con rapidità e decisione, e raramente lasci che la paura o il dubbio ti frenino a lungo. Ami la competizione e ti piace misurare le tue forze con gli altri. Sei generoso del tuo tempo e affettuoso con gli amici, e perdoni in fretta quando una lite è finita. Il tuo ottimismo ti aiuta a riprenderti dalle sconfitte e a ripartire con energia nuova.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You may be arrogant sometimes, assuming that your way is the only way worth trying. You are impatient and you dislike waiting for others to catch up, which can make you seem pushy or rude.  You often act before you think, and your impulsive choices can lead you into trouble that a little planning would have avoided. Your temper flares quickly, and although it cools just as fast, the words spoken in anger may linger with others. You are selfish when you want something badly.  You tend to lose interest once the excitement of a new project fades, leaving tasks unfinished for someone else to complete.</source>
        <translation>A volte puoi essere arrogante e pensare che il tuo modo di fare sia l’unico che valga la pena. Sei impaziente e non ti piace aspettare che gli altri ti raggiungano, e questo può farti sembrare invadente o sgarbato. Spesso agisci prima di pensare, e le tue scelte impulsive possono cacciarti in guai che un po’ di pianificazione avrebbe evitato. La tua collera si accende in fretta e, anche se si spegne altrettanto rapidamente, le parole dette con rabbia possono restare impresse negli altri. Quando desideri qualcosa a tutti i costi diventi egoista. Tendi a perdere interesse quando l’entusiasmo per un nuovo progetto svanisce, lasciando ad altri il compito di finirlo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+254"/>
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <location line="-253"/>
        <source>Leo &amp; Sagittarius</source>
        <translation>Leone e Sagittario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leonardo da Vinci, Charlie Chaplin, Vincent van Gogh, Johann Sebastian Bach, Elton John</source>
        <translation>Leonardo da Vinci, Charlie Chaplin, Vincent van Gogh, Johann Sebastian Bach, Elton John</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+111"/>
        <location line="+107"/>
        <location line="+109"/>
        <source>Cardinal</source>
        <translation>cardinale</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Taurus</source>
        <translation>Toro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+155"/>
        <location line="+135"/>
        <source>Earth</source>
        <translation>Terra</translation>
    </message>
    <message>
        <location line="-289"/>
        <location line="+185"/>
        <source>Venus</source>
        <translation>Venere</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>You are patient and enduring, willing to work steadily toward any goal long after others have given up. You are reliable and practical, and the people around you know they can count on your word.  You value comfort and beauty, and you have a fine appreciation of good food, music, art and nature. You are loyal and affectionate with those you love, and your friendships tend to last a lifetime. You stay calm under pressure and rarely lose your composure, which makes you a steadying presence in any group.  You are careful with money and very good at building security for yourself and your family. Once you commit to something you see it through to the end. Your gentle, warm, generous and down to earth manner puts people at ease and earns their trust.</source>
        <translation>Sei paziente e tenace, pronto a lavorare con costanza verso qualunque obiettivo anche molto dopo che gli altri si sono arresi. Sei affidabile e concreto, e chi ti sta intorno sa di poter contare sulla tua parola. Apprezzi le comodità e la bellezza, e sai gustare la buona cucina, la musica, l’arte e la natura. Sei fedele e affettuoso con le persone che ami, e le tue amicizie durano spesso tutta la vita. Resti calmo sotto pressione e perdi di rado la compostezza, e questo fa di te un punto fermo in ogni gruppo. Sei attento al denaro e molto bravo a costruire sicurezza per te e per la tua famiglia. Quando prendi un impegno, lo porti fino in fondo. I tuoi modi gentili, calorosi, generosi e concreti mettono a proprio agio le persone e ne conquistano la fiducia.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are very stubborn, and once your mind is made up it is almost impossible to shift it. You resist change even when it would help you, preferring the familiar to the new.  You can be possessive of the people and things you own, and jealousy can creep in. You may be lazy or self-indulgent when life is comfortable. Your slow pace can frustrate others, and your anger, though rare, is fierce once roused.</source>
        <translation>Sei molto testardo, e quando hai preso una decisione è quasi impossibile farti cambiare idea. Resisti ai cambiamenti anche quando ti sarebbero utili, perché preferisci ciò che conosci alle novità. Puoi essere possessivo con le persone e le cose che consideri tue, e la gelosia può insinuarsi. Quando la vita è comoda, puoi diventare pigro o indulgente con te stesso. La tua lentezza può esasperare gli altri, e la tua rabbia, pur rara, è feroce quando esplode.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+183"/>
        <location line="+181"/>
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <location line="-363"/>
        <source>Capricorn &amp; Virgo</source>
        <translation>Capricorno e Vergine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Karl Marx, Sigmund Freud, Johannes Brahms, Salvador Dali, Harry S. Truman</source>
        <translation>Karl Marx, Sigmund Freud, Johannes Brahms, Salvador Dalí, Harry S. Truman</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Emerald</source>
        <translation>Smeraldo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <location line="+99"/>
        <location line="+112"/>
        <source>Fixed</source>
        <translation>fisso</translation>
    </message>
    <message>
        <location line="-330"/>
        <source>Gemini</source>
        <translation>Gemelli</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+150"/>
        <location line="+142"/>
        <source>Air</source>
        <translation>Aria</translation>
    </message>
    <message>
        <location line="-291"/>
        <location line="+120"/>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>You are very adjusting in nature, able to fit into almost any company and any situation with ease. You are quick witted, curious and clever, and you love to learn a little about everything.  You are a gifted talker and a lively, entertaining companion, with a fund of stories and jokes for every occasion. You can see both sides of an argument, which makes you a fair and open minded friend. You are youthful in spirit and full of ideas, and you bring energy and fun to the people around you. You adapt quickly when plans change and you enjoy variety, travel and new experiences.  You are good with words and often shine in writing, teaching, sales, journalism or the media. Your charm and sense of humour win you friends easily wherever you go.</source>
        <translation>Hai una grande capacità di adattamento e ti trovi a tuo agio in quasi ogni compagnia e situazione. Sei arguto, curioso e intelligente, e ti piace sapere un po’ di tutto. Sei un conversatore brillante e una compagnia vivace e divertente, con una storia o una battuta per ogni occasione. Sai vedere entrambi i lati di una discussione, e questo fa di te un amico equo e di mentalità aperta. Hai uno spirito giovane e sei pieno di idee, e porti energia e allegria a chi ti sta intorno. Ti adatti in fretta quando i programmi cambiano e ami la varietà, i viaggi e le esperienze nuove. Sai usare bene le parole e spesso brilli nella scrittura, nell’insegnamento, nelle vendite, nel giornalismo o nei media. Il tuo fascino e il tuo senso dell’umorismo ti fanno trovare amici ovunque tu vada.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are inconsistent in your moods and opinions, and people may find it hard to know which side of you they will meet. You are easily bored and you may jump from one interest to the next without finishing what you started.  You are restless and nervous, unable to sit still or relax for long. You scatter your energies over too many projects at once. Your quick tongue can turn to gossip, and you may stretch the truth to make a tale more amusing.  You can seem superficial, avoiding deep feelings by keeping everything light.</source>
        <translation>Sei incostante negli umori e nelle opinioni, e la gente può faticare a capire quale lato di te incontrerà. Ti annoi facilmente e puoi saltare da un interesse all’altro senza finire ciò che hai iniziato. Sei irrequieto e nervoso, incapace di stare fermo o di rilassarti a lungo. Disperdi le tue energie in troppi progetti contemporaneamente. La tua lingua svelta può scivolare nel pettegolezzo, e a volte forzi la verità per rendere un racconto più divertente. Puoi sembrare superficiale ed evitare i sentimenti profondi prendendo tutto alla leggera.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+113"/>
        <location line="+181"/>
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>Aquarius &amp; Libra</source>
        <translation>Acquario e Bilancia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Marilyn Monroe, John F. Kennedy, Arthur Conan Doyle, Igor Stravinsky, Ralph Waldo Emerson</source>
        <translation>Marilyn Monroe, John F. Kennedy, Arthur Conan Doyle, Igor Stravinskij, Ralph Waldo Emerson</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Agate</source>
        <translation>Agata</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+113"/>
        <location line="+105"/>
        <location line="+109"/>
        <source>Mutable</source>
        <translation>mobile</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Cancer</source>
        <translation>Cancro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+146"/>
        <location line="+148"/>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very sensitive and caring, and you feel the moods of the people around you almost as if they were your own. You are deeply devoted to your home and family, and you work hard to make them safe and comfortable.  You are loyal and protective, and once someone has earned a place in your heart you will stand by them through anything. You have a splendid memory, especially for the people and places you love, and you treasure old photographs, letters and family traditions. You are imaginative and intuitive, often sensing what others need before they ask.  You are a natural nurturer and a good listener, and friends turn to you for comfort and sympathy. You are careful and shrewd with money, you save for a rainy day, and you rarely take foolish risks. Your kindness, tenderness and gentle sense of humour make others feel truly welcome and at home with you.</source>
        <translation>Sei molto sensibile e premuroso, e senti gli stati d’animo di chi ti sta intorno quasi come se fossero tuoi. Sei profondamente legato alla tua casa e alla tua famiglia, e ti impegni perché siano al sicuro e a loro agio. Sei fedele e protettivo, e quando qualcuno si è guadagnato un posto nel tuo cuore gli resti accanto qualunque cosa accada. Hai una memoria splendida, soprattutto per le persone e i luoghi che ami, e custodisci come tesori vecchie fotografie, lettere e tradizioni di famiglia. Sei fantasioso e intuitivo, e spesso capisci di che cosa hanno bisogno gli altri prima che lo chiedano. Ti prendi cura degli altri per natura e sai ascoltare, e gli amici si rivolgono a te in cerca di conforto e comprensione. Sei prudente e accorto con il denaro, metti da parte per i tempi difficili e corri di rado rischi sconsiderati. La tua gentilezza, la tua tenerezza e il tuo garbato senso dell’umorismo fanno sentire gli altri davvero benvenuti e a casa con te.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You are very moody, and your feelings can change as quickly as the tide. You are easily hurt, and you may take innocent remarks as personal criticism.  When you feel wounded you tend to withdraw into your shell and sulk rather than say what is wrong. You can cling too tightly to the people you love, and you might become possessive or overprotective. You find it hard to let go of the past and may hold on to old grudges for years.  You may be timid and let good chances pass you by. Your worries can grow out of all proportion, and you may use guilt to get your own way.</source>
        <translation>Sei molto lunatico, e i tuoi sentimenti possono cambiare rapidi come la marea. Ti ferisci facilmente e puoi prendere commenti innocenti come critiche personali. Quando ti senti ferito tendi a chiuderti nel tuo guscio e a tenere il broncio invece di dire che cosa non va. Puoi aggrapparti troppo alle persone che ami e diventare possessivo o iperprotettivo. Fai fatica a lasciarti il passato alle spalle e puoi covare vecchi rancori per anni. A volte sei timido e lasci sfuggire buone occasioni. Le tue preoccupazioni possono crescere a dismisura, e puoi usare il senso di colpa per ottenere ciò che vuoi.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces &amp; Scorpio</source>
        <translation>Pesci e Scorpione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nelson Mandela, Princess Diana, Frida Kahlo, Helen Keller, Franz Kafka</source>
        <translation>Nelson Mandela, la principessa Diana, Frida Kahlo, Helen Keller, Franz Kafka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pearl</source>
        <translation>Perla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leo</source>
        <translation>Leone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are leaders and organisers by nature, and people look to you naturally when a firm decision has to be made. You are generous, warm hearted and loyal, and you give freely to all those you love.  You are proud and dignified, and you set yourself high standards.You love drama, colour and excitement, and you have a natural flair for entertaining others. You are creative and expressive, and you shine on any stage, whether in the theatre, the office or the family kitchen. You are confident and courageous, and you face difficulties with your head held high.  You are enthusiastic and cheerful, and your sunny optimism lifts the spirits of everyone around you. You are big hearted and forgiving, and you do not hold grudges once an apology is made. You are protective of the weak and you will defend a friend or a cause to the end.  You enjoy the finer things in life, and you know how to make any occasion special. Your honesty, vitality and sense of fun make you a much loved friend and partner.</source>
        <translation>Sei un leader e un organizzatore nato, e quando c’è da prendere una decisione ferma la gente si rivolge a te con naturalezza. Sei generoso, caloroso e leale, e dai senza riserve a tutte le persone che ami. Sei fiero e dignitoso, e ti poni obiettivi alti. Ami la teatralità, il colore e l’emozione, e hai un talento naturale per intrattenere gli altri. Sei creativo ed espressivo, e brilli su qualunque palcoscenico, che sia il teatro, l’ufficio o la cucina di famiglia. Sei sicuro di te e coraggioso, e affronti le difficoltà a testa alta. Sei entusiasta e allegro, e il tuo ottimismo solare solleva il morale di tutti quelli che ti circondano. Hai un cuore grande e sai perdonare, e non porti rancore una volta ricevute le scuse. Proteggi i più deboli e difendi un amico o una causa fino in fondo. Ami le cose belle della vita e sai rendere speciale ogni occasione. La tua onestà, la tua vitalità e la tua voglia di divertirti fanno di te un amico e un partner molto amato.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>You have a violent temper. When your pride is wounded you may roar first and think afterward, saying things you soon regret.  You can be bossy and domineering, expecting others to follow your orders without question. You love praise and attention so much that you may sulk when the spotlight moves to someone else. You can be vain and arrogant, and you sometimes find it hard to admit that you are wrong.  You may be extravagant, spending too much on show and luxury. Your need to be admired can make you easy to flatter and slow to hear honest criticism. You can be intolerant of people who do not share your views, and stubborn when challenged.</source>
        <translation>Hai un carattere violento. Quando il tuo orgoglio è ferito puoi ruggire prima e pensare dopo, e dire cose di cui ti penti presto. Puoi essere prepotente e dominante, e pretendere che gli altri seguano i tuoi ordini senza discutere. Ami così tanto le lodi e l’attenzione che puoi tenere il broncio quando i riflettori si spostano su qualcun altro. Puoi essere vanitoso e arrogante, e a volte fai fatica ad ammettere di avere torto. Puoi essere stravagante e spendere troppo per l’apparenza e il lusso. Il tuo bisogno di ammirazione può renderti sensibile all’adulazione e sordo alle critiche sincere. Puoi essere intollerante con chi non condivide le tue idee, e testardo quando vieni contraddetto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>8 &amp; 9</source>
        <translation>8 e 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Sagittarius</source>
        <translation>Ariete e Sagittario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Napoleon Bonaparte, Neil Armstrong, Barack Obama, Andy Warhol, Coco Chanel, Mick Jagger</source>
        <translation>Napoleone Bonaparte, Neil Armstrong, Barack Obama, Andy Warhol, Coco Chanel, Mick Jagger</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ruby</source>
        <translation>Rubino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virgo</source>
        <translation>Vergine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very modest and shy, and you would rather let your work speak for itself. You are practical, hard working and reliable, and you pay close attention to every detail.  You have a sharp, logical and analytical mind and you are good at solving problems that puzzle others. You are helpful and kind, and you quietly serve others without seeking praise. You are neat, tidy and well organised, and you keep your home and work in good order. Your honesty and sense of duty make you a trusted friend and colleague.</source>
        <translation>Sei molto modesto e riservato, e preferisci lasciare che sia il tuo lavoro a parlare per te. Sei concreto, laborioso e affidabile, e presti grande attenzione a ogni dettaglio. Hai una mente acuta, logica e analitica, e sei bravo a risolvere i problemi che lasciano perplessi gli altri. Sei disponibile e gentile, e aiuti gli altri in silenzio senza cercare lodi. Sei pulito, ordinato e ben organizzato, e tieni in ordine la casa e il lavoro. La tua onestà e il tuo senso del dovere fanno di te un amico e un collega fidato.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your need for neatness and order can make you fussy and hard to please.  You are very critical, both of yourself and others, and you may nag about little flaws. You worry too much about health and minor details. You may be too reserved to show your feelings. Your high standards can make you a perfectionist who is never satisfied.</source>
        <translation>Il tuo bisogno di pulizia e di ordine può renderti pignolo e difficile da accontentare. Sei molto critico, con te stesso e con gli altri, e puoi insistere sui piccoli difetti. Ti preoccupi troppo della salute e dei dettagli di poco conto. Forse sei troppo riservato per mostrare i tuoi sentimenti. Le tue pretese elevate possono fare di te un perfezionista mai soddisfatto.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3 &amp; 5</source>
        <translation>3 e 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Capricorn &amp; Taurus</source>
        <translation>Capricorno e Toro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mother Teresa, Michael Jackson, Leo Tolstoy, Agatha Christie, Antonin Dvorak</source>
        <translation>Madre Teresa, Michael Jackson, Lev Tolstoj, Agatha Christie, Antonín Dvořák</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sapphire</source>
        <translation>Zaffiro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Libra</source>
        <translation>Bilancia</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are highly diplomatic and tactful, and you always look for a peaceful way to settle a disagreement. You are charming, courteous and sociable, and people enjoy your company.  You have a strong sense of justice and fair play, and you will stand up for anyone who is treated unfairly. You love beauty and harmony in all its forms, and you have a refined taste in art, music, fashion and design. You are romantic and affectionate, and you give your best in close partnerships.  You are a good listener who can see every side of a question before giving a view. You are easygoing and gracious, and make guests feel welcome. Your gentle, cooperative nature helps you bring people together and build lasting friendships.</source>
        <translation>Sei molto diplomatico e pieno di tatto, e cerchi sempre un modo pacifico per risolvere un disaccordo. Sei affascinante, cortese e socievole, e la gente ama la tua compagnia. Hai un forte senso della giustizia e della correttezza, e difendi chiunque venga trattato ingiustamente. Ami la bellezza e l’armonia in tutte le loro forme, e hai un gusto raffinato per l’arte, la musica, la moda e il design. Sei romantico e affettuoso, e dai il meglio di te nei rapporti di coppia. Sai ascoltare e consideri ogni lato di una questione prima di esprimere un’opinione. Sei accomodante e cordiale, e fai sentire gli ospiti i benvenuti. La tua natura dolce e collaborativa ti aiuta ad avvicinare le persone e a costruire amicizie durature.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You cannot take make decisions easily, and you may weigh every option until the chance slips away.  You hate conflict so much that you might agree with others just to keep the peace. You are easily swayed by other people&apos;s views. You may be vain about your appearance, and self-indulgent when life is easy. Your wish to please everyone can leave you seeming shallow.</source>
        <translation>Fai fatica a prendere decisioni, e puoi soppesare ogni possibilità finché l’occasione sfuma. Detesti così tanto i conflitti che puoi dare ragione agli altri solo per mantenere la pace. Ti lasci influenzare facilmente dalle opinioni altrui. Puoi essere vanitoso riguardo al tuo aspetto e indulgente con te stesso quando la vita è facile. Il desiderio di piacere a tutti può farti sembrare superficiale.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>6 &amp; 9</source>
        <translation>6 e 9</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquarius and Gemini</source>
        <translation>Acquario e Gemelli</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mahatma Gandhi, John Lennon, Oscar Wilde, Friedrich Nietzsche, Arthur Miller</source>
        <translation>Mahatma Gandhi, John Lennon, Oscar Wilde, Friedrich Nietzsche, Arthur Miller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scorpio</source>
        <translation>Scorpione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pluto and Mars</source>
        <translation>Plutone e Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are intense and passionate, and you put your whole heart into everything you do. You are determined and strong willed, and once you set a goal you pursue it with great patience.  You are perceptive and intuitive, and you can see through pretence and uncover hidden truths. You are loyal and devoted to the few people you truly trust, and you will protect them fiercely. You are brave and resourceful in any crisis, and you often find strength where others see none.  You are able to keep secrets safely and you always respect the privacy of others. You have a powerful ability to transform yourself and start again after a loss. Your magnetic presence and great depth of feeling draw others to you.</source>
        <translation>Sei intenso e appassionato, e metti tutto il cuore in ciò che fai. Sei determinato e volitivo, e quando ti poni un obiettivo lo persegui con grande pazienza. Sei perspicace e intuitivo, e sai vedere oltre le apparenze e scoprire verità nascoste. Sei leale e devoto alle poche persone di cui ti fidi davvero, e le proteggi con forza. Sei coraggioso e pieno di risorse in ogni crisi, e spesso trovi forza dove gli altri non ne vedono. Sai custodire i segreti e rispetti sempre la riservatezza altrui. Hai una grande capacità di trasformarti e di ricominciare dopo una perdita. La tua presenza magnetica e la profondità dei tuoi sentimenti attirano gli altri verso di te.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your bluntness may hurt friends, and you often speak with a sting that is hard to forget.  You can be jealous and possessive, and you may find it hard to trust even those closest to you. You are secretive and you may hide your true feelings behind a cool mask. When you are hurt you can be vengeful, and you rarely forget or forgive a wrong done to you.  You may become obsessive and stubborn, refusing to let go of a plan or a feeling. Your need for control can make you cold, suspicious and manipulative.</source>
        <translation>La tua schiettezza può ferire gli amici, e spesso le tue parole hanno un pungiglione difficile da dimenticare. Puoi essere geloso e possessivo, e puoi faticare a fidarti perfino delle persone più vicine. Sei riservato e puoi nascondere i tuoi veri sentimenti dietro una maschera di freddezza. Quando vieni ferito puoi diventare vendicativo, e raramente dimentichi o perdoni un torto subito. Puoi diventare ossessivo e ostinato, rifiutandoti di rinunciare a un progetto o a un sentimento. Il tuo bisogno di controllo può renderti freddo, sospettoso e manipolatore.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>2 &amp; 4</source>
        <translation>2 e 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burgundy and Black</source>
        <translation>Bordeaux e nero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancer &amp; Pisces</source>
        <translation>Cancro e Pesci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pablo Picasso, Marie Curie, Bill Gates, Theodore Roosevelt, Jawaharlal Nehru</source>
        <translation>Pablo Picasso, Marie Curie, Bill Gates, Theodore Roosevelt, Jawaharlal Nehru</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topaz</source>
        <translation>Topazio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sagittarius</source>
        <translation>Sagittario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jupiter</source>
        <translation>Giove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are a happy go lucky person with a bright outlook on life, and you believe that things will turn out well in the end. You are honest, open and straightforward, and you always say exactly what you mean.  You love freedom, travel and adventure, and you are always eager to explore new places, ideas and cultures. You are generous and good natured, and you are quick to help anyone who is in need. You have a lively sense of humour and you can find something to laugh about in almost any situation.  You are curious and philosophical, and you enjoy long conversations about religion, law, education and the meaning of life. You are enthusiastic and optimistic, and your cheerful, adventurous spirit inspires others to aim high. You are broad minded and tolerant of people whose views differ from your own. Your friendly and carefree charm makes you popular wherever you go.</source>
        <translation>Sei una persona spensierata con una visione luminosa della vita, e credi che alla fine tutto andrà bene. Sei onesto, aperto e schietto, e dici sempre esattamente ciò che pensi. Ami la libertà, i viaggi e l’avventura, e sei sempre desideroso di esplorare luoghi, idee e culture nuove. Sei generoso e di buon carattere, e sei pronto ad aiutare chiunque sia nel bisogno. Hai un vivace senso dell’umorismo e trovi qualcosa di cui ridere in quasi ogni situazione. Sei curioso e filosofo, e ami le lunghe conversazioni sulla religione, il diritto, l’istruzione e il senso della vita. Sei entusiasta e ottimista, e il tuo spirito allegro e avventuroso spinge gli altri a puntare in alto. Sei di larghe vedute e tollerante con chi la pensa diversamente da te. Il tuo fascino cordiale e spensierato ti rende benvoluto ovunque tu vada.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You may be too outspoken, and your blunt honesty can hurt people without your meaning to.  You are restless and impatient, and you might promise more than you deliver. You dislike routine and responsibility, and you may run from commitment. You can be careless with money and tactless in public.  Your love of risk may lead you to gamble on luck rather than plan for the future.</source>
        <translation>Forse sei troppo franco, e la tua onestà senza filtri può ferire le persone senza che tu lo voglia. Sei irrequieto e impaziente, e puoi promettere più di quanto mantieni. Non ami la routine né le responsabilità, e puoi fuggire dagli impegni. Puoi essere poco attento al denaro e privo di tatto in pubblico. Il tuo amore per il rischio può spingerti ad affidarti alla fortuna invece di pianificare il futuro.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>5 &amp; 7</source>
        <translation>5 e 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Porpora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Leo</source>
        <translation>Ariete e Leone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</source>
        <translation>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Capricorn</source>
        <translation>Capricorno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are people with great ambition and determination, and you set your sights on long term goals. You are disciplined, patient and hard working, and you are willing to climb slowly and steadily toward success.  You are practical, sensible and responsible, and others rely on you to get things done properly. You have a dry and witty sense of humour that often surprises those who think you are serious. You are loyal and dependable, and you take your duties to family and friends very seriously.  You are careful with money and good at planning for the future. You respect tradition and experience, and you learn from the wisdom of those who came before you. Your quiet strength and self control carry you safely through hard times.</source>
        <translation>Sei una persona di grande ambizione e determinazione, e punti a obiettivi a lungo termine. Sei disciplinato, paziente e laborioso, e sei disposto a salire piano e con costanza verso il successo. Sei concreto, assennato e responsabile, e gli altri contano su di te perché le cose siano fatte a dovere. Hai un umorismo asciutto e arguto che spesso sorprende chi ti crede serio. Sei leale e affidabile, e prendi molto sul serio i tuoi doveri verso la famiglia e gli amici. Sei attento al denaro e bravo a pianificare il futuro. Rispetti la tradizione e l’esperienza, e impari dalla saggezza di chi è venuto prima di te. La tua forza tranquilla e il tuo autocontrollo ti portano sano e salvo attraverso i momenti difficili.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You are very rigid in your views, and you can be slow to welcome new ideas or different ways of doing things.  You may be pessimistic, expecting the worst and seeing problems before possibilities. You can be cold and aloof, hiding your feelings behind a wall of reserve. You may put work ahead of family and friends, and forget to relax and enjoy yourself. You can be stubborn and overly concerned with status, money and what others think of you.  Your ambition may make you ruthless or miserly, and you can be unforgiving of any weakness in others.</source>
        <translation>Sei molto rigido nelle tue opinioni, e puoi essere lento ad accogliere idee nuove o modi diversi di fare le cose. Puoi essere pessimista, aspettarti il peggio e vedere i problemi prima delle possibilità. Puoi essere freddo e distaccato, e nascondere i tuoi sentimenti dietro un muro di riserbo. Puoi mettere il lavoro prima della famiglia e degli amici, e dimenticare di rilassarti e goderti la vita. Puoi essere testardo e troppo attento allo status, al denaro e a ciò che gli altri pensano di te. La tua ambizione può renderti spietato o avaro, e puoi essere implacabile con le debolezze altrui.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>8, 2</source>
        <translation>8 e 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brown</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <location line="+33"/>
        <source>Taurus &amp; Virgo</source>
        <translation>Toro e Vergine</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Benjamin Franklin, Louis Pasteur, David Bowie, Mao Zedong</source>
        <translation>Isaac Newton, Martin Luther King Jr., Elvis Presley, Benjamin Franklin, Louis Pasteur, David Bowie, Mao Zedong</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Garnet</source>
        <translation>Granato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aquarius</source>
        <translation>Acquario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uranus and Saturn</source>
        <translation>Urano e Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are magnetic in nature, and people are drawn to your original mind and friendly manner. You are independent and inventive, and you enjoy finding new and better ways of doing things.  You welcome change and progress with open arms. You are humanitarian at heart, and you care very deeply about fairness, freedom and the welfare of the wider world. You are intelligent and open minded, and you can talk with people from every walk of life. You are loyal to your friends and to the causes you believe in.  You are tolerant of others&apos; differences and you never judge people by appearances. You think far ahead of your time, and your ideas often inspire those around you. Your honesty, idealism and unconventional spirit make you a true and valued friend.</source>
        <translation>Hai una natura magnetica, e la gente è attratta dalla tua mente originale e dai tuoi modi cordiali. Sei indipendente e inventivo, e ti piace trovare modi nuovi e migliori di fare le cose. Accogli il cambiamento e il progresso a braccia aperte. Hai un animo umanitario, e ti stanno molto a cuore la giustizia, la libertà e il benessere del mondo intero. Sei intelligente e di mentalità aperta, e sai parlare con persone di ogni estrazione. Sei leale verso i tuoi amici e verso le cause in cui credi. Sei tollerante con le differenze altrui e non giudichi mai le persone dalle apparenze. Pensi molto più avanti del tuo tempo, e le tue idee spesso ispirano chi ti sta intorno. La tua onestà, il tuo idealismo e il tuo spirito anticonformista fanno di te un amico vero e prezioso.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You do not make friends easily on a deep level, and you may keep even those closest to you at a distance.  You can be detached and unemotional, preferring ideas to feelings. You are stubborn in your opinions and you may refuse to listen once your mind is made up. You can be unpredictable and rebellious, breaking rules simply to prove that you can. You may seem aloof or cold to those who want warmth and reassurance.  You dislike being told what to do, and you can be contrary and tactless. Your love of freedom may make you avoid commitment and responsibility. At times you can be eccentric, and your odd habits may puzzle the people who love you most.</source>
        <translation>Non stringi facilmente amicizie profonde, e puoi tenere a distanza perfino le persone più vicine. Puoi essere distaccato e poco emotivo, e preferisci le idee ai sentimenti. Sei ostinato nelle tue opinioni e puoi rifiutarti di ascoltare quando hai già deciso. Puoi essere imprevedibile e ribelle, e infrangere le regole solo per dimostrare che ne sei capace. Puoi sembrare distante o freddo a chi cerca calore e rassicurazione. Non ti piace che ti si dica che cosa fare, e puoi essere bastian contrario e privo di tatto. Il tuo amore per la libertà può farti evitare impegni e responsabilità. A volte sei eccentrico, e le tue abitudini strane possono sconcertare le persone che ti amano di più.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1, 7</source>
        <translation>1 e 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Viola</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Charles Dickens, Bob Marley</source>
        <translation>Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amethyst</source>
        <translation>Ametista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pisces</source>
        <translation>Pesci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neptune and Jupiter</source>
        <translation>Nettuno e Giove</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very adjusting, friendly and easy to get along with, and you accept people just as they are. You are compassionate and kind, and you feel deeply for anyone who is suffering.  You are imaginative and artistic, and you often have a gift for music, poetry, painting or dance. You are intuitive and sensitive, and you can pick up on feelings that others miss. You are generous and selfless, and you will give your time and help without expecting anything in return.  You are gentle and romantic, and you bring tenderness to every relationship. You have a rich inner world and a spiritual outlook on life. Your patience and understanding make you a trusted friend and confidant.</source>
        <translation>Hai una grande capacità di adattamento, sei cordiale ed è facile andare d’accordo con te, e accetti le persone così come sono. Sei compassionevole e buono, e senti profondamente il dolore di chi soffre. Sei fantasioso e artistico, e hai spesso un talento per la musica, la poesia, la pittura o la danza. Sei intuitivo e sensibile, e cogli sentimenti che agli altri sfuggono. Sei generoso e altruista, e dai il tuo tempo e il tuo aiuto senza aspettarti nulla in cambio. Sei dolce e romantico, e porti tenerezza in ogni rapporto. Hai un ricco mondo interiore e una visione spirituale della vita. La tua pazienza e la tua comprensione fanno di te un amico e un confidente fidato.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You want people to sympathize with you, and you may play the victim when life gets hard.  You can be indecisive and easily led, and you may drift without a clear direction. You tend to escape from harsh reality into daydreams and fantasies. You are over sensitive and easily hurt, and you may be too trusting of people who take advantage of you.  Your lack of discipline can leave plans unfinished and bills unpaid.</source>
        <translation>Vuoi che la gente abbia compassione di te, e puoi fare la vittima quando la vita si fa dura. Puoi essere indeciso e facilmente influenzabile, e andare alla deriva senza una direzione chiara. Tendi a fuggire dalla dura realtà rifugiandoti in sogni a occhi aperti e fantasie. Sei ipersensibile e ti ferisci facilmente, e puoi fidarti troppo di chi si approfitta di te. La tua mancanza di disciplina può lasciare progetti incompiuti e bollette da pagare.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>2, 6</source>
        <translation>2 e 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sea green</source>
        <translation>Verde mare</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Albert Einstein, George Washington, Michelangelo Buonarroti, Frederic Chopin, Maurice Ravel</source>
        <translation>Albert Einstein, George Washington, Michelangelo Buonarroti, Fryderyk Chopin, Maurice Ravel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquamarine</source>
        <translation>Acquamarina</translation>
    </message>
</context>
<context>
    <name>SignDetailsWindow</name>
    <message>
        <location filename="../src/ui/details/SignDetailsWindow.cpp" line="+38"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Un’attività da casa: avvia la tua impresa online e guadagna. Offri questo programma con il marchio del tuo sito. Fai clic qui per saperne di più.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Metti il marchio del tuo sito su questo programma: più fedeltà e più visite. Inserisci qui il nome e il link del tuo sito. Dettagli in «Aiuto». Fai clic qui per saperne di più sul co-branding.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation>%1. Fai clic qui per visitare %2 ora</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Welcome</source>
        <translation>Ti diamo il benvenuto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Date of Birth</source>
        <translation>La tua data di nascita</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your Zodiac Sign</source>
        <translation>Il tuo segno zodiacale</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your Star Sign </source>
        <translation>Il tuo segno</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ruling Planet</source>
        <translation>Pianeta dominante</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Positive Traits</source>
        <translation>Pregi</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Negative Traits</source>
        <translation>Difetti</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Number</source>
        <translation>Numero fortunato</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Color</source>
        <translation>Colore fortunato</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Day</source>
        <translation>Giorno fortunato</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compatibility</source>
        <translation>Compatibilità</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Personaggi famosi di questo segno</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>BirthStone</source>
        <translation>Pietra zodiacale</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+60"/>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+64"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+60"/>
        <source>&amp;Back</source>
        <translation>&amp;Indietro</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Online Help</source>
        <translation>Guida in &amp;linea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visita il nostro sito</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Software &amp;Update</source>
        <translation>Cerca &amp;aggiornamenti</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About Software</source>
        <translation>I&amp;nformazioni sul programma</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Donate</source>
        <translation>&amp;Dona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Guadagna online</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1/%2/%3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mr. </source>
        <translation>Sig. </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ms. </source>
        <translation>Sig.ra </translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <location filename="../src/ui/support/SupportWindow.cpp" line="+38"/>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Email Address</source>
        <translation>Il tuo indirizzo email</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Friend&apos;s Name</source>
        <translation>Nome del tuo amico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Friend&apos;s Email Address</source>
        <translation>Indirizzo email del tuo amico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Message</source>
        <translation>Il tuo messaggio</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Inserisci due indirizzi email diversi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Inserisci un indirizzo email valido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Name</source>
        <translation>Inserisci il tuo nome.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Email</source>
        <translation>Inserisci il tuo indirizzo email.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Message</source>
        <translation>Inserisci il tuo messaggio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Inserisci il nome del tuo amico.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Inserisci l’indirizzo email del tuo amico.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Fai clic qui per visitare %1 ora</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Refer A Friend</source>
        <translation>Consiglia a un amico</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>Consiglia &amp;ora</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Download Our Other Programs</source>
        <translation>Scarica gli altri nostri programmi</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1 you will find a whole catalogue of programs for astrology, psychic readings, tarot, numerology and the occult, from the makers of Solvane. Many of them are free. Download them today and let them open new doors for you. New programs are added all the time, so come back often.</source>
        <translation>Su %1 trovi un intero catalogo di programmi di astrologia, divinazione, tarocchi, numerologia ed esoterismo, dagli autori di Solvane. Molti sono gratuiti. Scaricali oggi stesso e lascia che ti aprano nuove porte. Aggiungiamo sempre nuovi programmi, quindi torna a trovarci spesso.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Visit Our Software Catalogue Now</source>
        <translation>Visita il nostro catalogo</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Our programs exist only through your support. The best way to support us is to visit the %1 forum regularly and take part in its discussions.</source>
        <translation>I nostri programmi esistono solo grazie al tuo sostegno. Il modo migliore per sostenerci è visitare regolarmente il forum di %1 e partecipare alle sue discussioni.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please visit the %1 forum regularly and take part in its discussions. We cannot maintain our programs without your visits.</source>
        <translation>Visita regolarmente il forum di %1 e partecipa alle sue discussioni. Senza le tue visite non possiamo portare avanti i nostri programmi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 forum is a free discussion forum for all things mystic. Every visit you pay it helps us maintain this program.</source>
        <translation>Il forum di %1 è un forum di discussione gratuito dedicato a tutto ciò che è mistico. Ogni tua visita ci aiuta a portare avanti questo programma.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 forum needs your help. Visit it regularly so that we can make more programs for you.</source>
        <translation>Il forum di %1 ha bisogno del tuo aiuto. Visitalo regolarmente, così potremo creare altri programmi per te.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>Un indirizzo email non può contenere spazi.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/app/UpdateReminder.cpp" line="+45"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Potrebbe essere disponibile un aggiornamento di questo programma.<byte value="xd"/>Vuoi cercare un aggiornamento?</translation>
    </message>
</context>
<context>
    <name>VendorSite</name>
    <message>
        <location filename="../src/web/VendorSite.cpp" line="+21"/>
        <source>The Web&apos;s Most Popular Discussion Forum</source>
        <translation>Il forum di discussione più popolare del Web</translation>
    </message>
</context>
</TS>
