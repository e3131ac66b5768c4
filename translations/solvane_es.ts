<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/ui/about/AboutBox.cpp" line="+53"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Solvane is sun sign interpretation software. This program finds out your sun sign and gives a detailed report of characteristics and features of your sign. This helps you understand your positive and negative traits, thus helping you improve your personality.</source>
        <translation>Solvane es un programa de interpretación del signo solar. Averigua cuál es tu signo solar y te ofrece un informe detallado de las características y los rasgos de tu signo. Así podrás comprender tus rasgos positivos y negativos y mejorar tu personalidad.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Click here for more details</source>
        <translation>Haz clic aquí para saber más</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Negocio desde casa: crea tu empresa en internet y gana dinero en línea. Ofrece este programa con la marca de tu sitio web.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click here to visit %1</source>
        <translation>Haz clic aquí para visitar %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/app/Application.cpp" line="+25"/>
        <source>Application is already running</source>
        <translation>El programa ya se está ejecutando.</translation>
    </message>
    <message>
        <source>Solvane is running but does not answer, so these readings could not be handed to it:

%1</source>
        <translation>Solvane ya se está ejecutando, pero no responde, así que no se le han podido pasar estas lecturas:

%1</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <location filename="../src/ui/datepicker/DatePicker.cpp" line="+27"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
</context>
<context>
    <name>EntryWindow</name>
    <message>
        <location filename="../src/ui/entry/EntryWindow.cpp" line="+79"/>
        <location line="+70"/>
        <source>Birth Day</source>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Haz clic aquí para visitar %1 ahora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Abrir una lectura guardada</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Your Details Please</source>
        <translation>Tus datos, por favor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Date</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Proceed</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sex</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre, por favor.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Specify Your Sex</source>
        <translation>Indica tu sexo, por favor.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Elige un día y un mes válidos, por favor.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Elige un día y un mes válidos, por favor.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../src/core/DateListTexts.cpp" line="+9"/>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>diciembre</translation>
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
        <translation>El archivo %1 ya existe.
¿Quieres reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <location line="+13"/>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sex</source>
        <translation>sexo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The reading could not be opened from %1.

%2</source>
        <translation>No se ha podido abrir la lectura desde %1.

%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The reading could not be saved to %1.

%2</source>
        <translation>No se ha podido guardar la lectura en %1.

%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The reading cannot be saved: its %1 holds characters that a reading file cannot store.</source>
        <translation>No se puede guardar la lectura: el %1 contiene caracteres que un archivo de lectura no puede almacenar.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Guardar la lectura de tu signo del zodiaco</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rich Text Format (*.zod)</source>
        <translation>Formato de texto enriquecido (*.zod)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select the source file</source>
        <translation>Selecciona el archivo de lectura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solvane (*.zod)</source>
        <translation>Solvane (*.zod)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Check The File.</source>
        <translation>Comprueba el archivo, por favor.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
</context>
<context>
    <name>ReportComposer</name>
    <message>
        <location filename="../src/report/ReportComposer.cpp" line="+41"/>
        <source>Name: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth: </source>
        <translation>Fecha de nacimiento: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2, %3</source>
        <translation>%2 de %1 de %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Element: </source>
        <translation>Elemento: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruling Planet: </source>
        <translation>Planeta regente: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Positive Traits: </source>
        <translation>Rasgos positivos: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negative Traits: </source>
        <translation>Rasgos negativos: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Number: </source>
        <translation>Número de la suerte: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Color: </source>
        <translation>Color de la suerte: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Day: </source>
        <translation>Día de la suerte: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compatibility: </source>
        <translation>Compatibilidad: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Famous Personalities Born Under this Sign: </source>
        <translation>Personajes famosos nacidos bajo este signo: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Stone: </source>
        <translation>Piedra natal: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quality: </source>
        <translation>Modalidad: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Report Generated By %1</source>
        <translation>Informe generado por %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <location filename="../src/report/ReportPrinting.cpp" line="+18"/>
        <source>Solvane reading</source>
        <translation>Lectura de Solvane</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <location filename="../src/ui/report/ReportWindow.cpp" line="+46"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Haz clic aquí para visitar %1 ahora</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Negocio desde casa: crea tu empresa en internet y gana dinero en línea. Ofrece este programa con la marca de tu sitio web. Haz clic aquí para saber más.</translation>
    </message>
</context>
<context>
    <name>SignCatalogue</name>
    <message>
        <location filename="../src/core/SignCatalogueData.cpp" line="+12"/>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+148"/>
        <location line="+143"/>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may be pioneers at heart, the first to step forward whenever something new needs to be tried.  You are energetic, brave and full of enthusiasm, and you meet every challenge head on without waiting to be asked. You are honest and direct, and people always know where they stand with you. Your confidence is contagious, so others often follow your lead without knowing why.  You act quickly and decisively, and you rarely let fear or doubt hold you back for long. You love competition and you enjoy testing your strength against others. You are generous with your time and warm with your friends, and you forgive quickly once a quarrel is over. Your optimism helps you recover from setbacks and start again with fresh energy.</source>
        <translation>Puede que tengas un espíritu pionero y seas siempre la primera persona en dar un paso al frente cuando hay que probar algo nuevo. Te sobran energía, valentía y entusiasmo, y afrontas cada reto de cara sin esperar a que nadie te lo pida. Eres una persona honesta y directa, y la gente siempre sabe a qué atenerse contigo. Tu confianza es contagiosa, por eso los demás siguen a menudo tu ejemplo sin saber muy bien por qué. Actúas con rapidez y decisión, y rara vez dejas que el miedo o la duda te frenen durante mucho tiempo. Te encanta competir y disfrutas midiendo tus fuerzas con los demás. Dedicas tu tiempo con generosidad y tratas a tus amistades con calidez, y perdonas enseguida cuando una discusión ha quedado atrás. Tu optimismo te ayuda a recuperarte de los contratiempos y a empezar de nuevo con energías renovadas.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You may be arrogant sometimes, assuming that your way is the only way worth trying. You are impatient and you dislike waiting for others to catch up, which can make you seem pushy or rude.  You often act before you think, and your impulsive choices can lead you into trouble that a little planning would have avoided. Your temper flares quickly, and although it cools just as fast, the words spoken in anger may linger with others. You are selfish when you want something badly.  You tend to lose interest once the excitement of a new project fades, leaving tasks unfinished for someone else to complete.</source>
        <translation>A veces puedes pecar de arrogancia y dar por hecho que tu manera de hacer las cosas es la única que vale la pena. Te falta paciencia y no soportas esperar a que los demás te alcancen, lo que puede darte un aire avasallador o descortés. A menudo actúas antes de pensar, y tus decisiones impulsivas pueden meterte en líos que un poco de planificación habría evitado. Tu genio se enciende enseguida y, aunque se apaga igual de rápido, las palabras dichas con enfado pueden quedarse grabadas en los demás. Cuando deseas algo con todas tus fuerzas, te vuelves egoísta. Sueles perder el interés cuando se desvanece la emoción de un proyecto nuevo, y dejas tareas a medias para que otra persona las termine.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+254"/>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <location line="-253"/>
        <source>Leo &amp; Sagittarius</source>
        <translation>Leo y Sagitario</translation>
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
        <translation>Cardinal</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+155"/>
        <location line="+135"/>
        <source>Earth</source>
        <translation>Tierra</translation>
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
        <translation>Eres una persona paciente y constante, capaz de seguir trabajando por cualquier meta mucho después de que los demás se hayan rendido. Se puede confiar en ti y tienes un gran sentido práctico, y quienes te rodean saben que pueden contar con tu palabra. Valoras la comodidad y la belleza, y sabes apreciar la buena comida, la música, el arte y la naturaleza. Eres leal y das mucho cariño a quienes quieres, y tus amistades suelen durar toda la vida. Mantienes la calma bajo presión y rara vez pierdes la compostura, lo que te convierte en un apoyo sereno para cualquier grupo. Administras el dinero con cuidado y se te da muy bien construir un futuro seguro para ti y para tu familia. Cuando te comprometes con algo, lo llevas hasta el final. Tu trato amable, cálido, generoso y sencillo hace que la gente se sienta a gusto contigo y te gana su confianza.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are very stubborn, and once your mind is made up it is almost impossible to shift it. You resist change even when it would help you, preferring the familiar to the new.  You can be possessive of the people and things you own, and jealousy can creep in. You may be lazy or self-indulgent when life is comfortable. Your slow pace can frustrate others, and your anger, though rare, is fierce once roused.</source>
        <translation>Eres una persona muy terca y, cuando tomas una decisión, es casi imposible hacerte cambiar de idea. Te resistes al cambio incluso cuando te beneficiaría, porque prefieres lo conocido a lo nuevo. Puedes tener un afán posesivo con las personas y las cosas que consideras tuyas, y los celos pueden colarse en tu vida. Cuando la vida es cómoda, puedes caer en la pereza o en la autocomplacencia. Tu ritmo lento puede exasperar a los demás, y tu enfado, aunque poco frecuente, es feroz cuando estalla.</translation>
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
        <translation>Viernes</translation>
    </message>
    <message>
        <location line="-363"/>
        <source>Capricorn &amp; Virgo</source>
        <translation>Capricornio y Virgo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Karl Marx, Sigmund Freud, Johannes Brahms, Salvador Dali, Harry S. Truman</source>
        <translation>Karl Marx, Sigmund Freud, Johannes Brahms, Salvador Dalí, Harry S. Truman</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <location line="+99"/>
        <location line="+112"/>
        <source>Fixed</source>
        <translation>Fija</translation>
    </message>
    <message>
        <location line="-330"/>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+150"/>
        <location line="+142"/>
        <source>Air</source>
        <translation>Aire</translation>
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
        <translation>Tienes una gran capacidad de adaptación y encajas con facilidad en casi cualquier compañía y situación. Eres una persona ingeniosa, curiosa y despierta, y te encanta aprender un poco de todo. Tienes un don para la conversación y eres una compañía animada y divertida, con historias y chistes para cada ocasión. Sabes ver las dos caras de una discusión, por eso tus amistades valoran tu imparcialidad y tu mente abierta. Tienes un espíritu joven y mil ideas en la cabeza, y aportas energía y diversión a quienes te rodean. Te adaptas rápido cuando cambian los planes y disfrutas de la variedad, los viajes y las experiencias nuevas. Se te dan bien las palabras y a menudo brillas en la escritura, la enseñanza, las ventas, el periodismo o los medios de comunicación. Tu encanto y tu sentido del humor te hacen ganar amistades allá donde vas.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are inconsistent in your moods and opinions, and people may find it hard to know which side of you they will meet. You are easily bored and you may jump from one interest to the next without finishing what you started.  You are restless and nervous, unable to sit still or relax for long. You scatter your energies over too many projects at once. Your quick tongue can turn to gossip, and you may stretch the truth to make a tale more amusing.  You can seem superficial, avoiding deep feelings by keeping everything light.</source>
        <translation>Tu humor y tus opiniones cambian con facilidad, y a la gente le puede costar saber con qué cara tuya se va a encontrar. Te aburres enseguida y puedes saltar de un interés a otro sin terminar lo que empezaste. Eres una persona inquieta y nerviosa, incapaz de estarse quieta o de relajarse mucho tiempo. Repartes tus energías entre demasiados proyectos a la vez. Tu lengua rápida puede caer en el chismorreo, y a veces exageras la verdad para que una historia resulte más divertida. Puedes parecer superficial y evitar los sentimientos profundos tomándotelo todo a la ligera.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+113"/>
        <location line="+181"/>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>Aquarius &amp; Libra</source>
        <translation>Acuario y Libra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Marilyn Monroe, John F. Kennedy, Arthur Conan Doyle, Igor Stravinsky, Ralph Waldo Emerson</source>
        <translation>Marilyn Monroe, John F. Kennedy, Arthur Conan Doyle, Igor Stravinsky, Ralph Waldo Emerson</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Agate</source>
        <translation>Ágata</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+113"/>
        <location line="+105"/>
        <location line="+109"/>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+146"/>
        <location line="+148"/>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very sensitive and caring, and you feel the moods of the people around you almost as if they were your own. You are deeply devoted to your home and family, and you work hard to make them safe and comfortable.  You are loyal and protective, and once someone has earned a place in your heart you will stand by them through anything. You have a splendid memory, especially for the people and places you love, and you treasure old photographs, letters and family traditions. You are imaginative and intuitive, often sensing what others need before they ask.  You are a natural nurturer and a good listener, and friends turn to you for comfort and sympathy. You are careful and shrewd with money, you save for a rainy day, and you rarely take foolish risks. Your kindness, tenderness and gentle sense of humour make others feel truly welcome and at home with you.</source>
        <translation>Eres una persona muy sensible y atenta, y sientes los estados de ánimo de quienes te rodean casi como si fueran tuyos. Te entregas por completo a tu hogar y a tu familia, y te esfuerzas para que se sientan a salvo y a gusto. Eres leal y proteges a los tuyos, y cuando alguien se gana un lugar en tu corazón, permaneces a su lado pase lo que pase. Tienes una memoria espléndida, sobre todo para las personas y los lugares que quieres, y atesoras fotografías antiguas, cartas y tradiciones familiares. Eres una persona imaginativa e intuitiva, y a menudo percibes lo que necesitan los demás antes de que lo pidan. Cuidar de los demás te sale de forma natural, sabes escuchar, y tus amistades acuden a ti en busca de consuelo y comprensión. Con el dinero eres una persona prudente y astuta: ahorras para cuando vengan tiempos difíciles y rara vez corres riesgos insensatos. Tu bondad, tu ternura y tu delicado sentido del humor hacen que los demás se sientan de verdad bienvenidos y como en casa contigo.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You are very moody, and your feelings can change as quickly as the tide. You are easily hurt, and you may take innocent remarks as personal criticism.  When you feel wounded you tend to withdraw into your shell and sulk rather than say what is wrong. You can cling too tightly to the people you love, and you might become possessive or overprotective. You find it hard to let go of the past and may hold on to old grudges for years.  You may be timid and let good chances pass you by. Your worries can grow out of all proportion, and you may use guilt to get your own way.</source>
        <translation>Tu humor es muy cambiante, y tus sentimientos pueden variar tan deprisa como la marea. Te hieren con facilidad, y puedes tomarte comentarios inocentes como críticas personales. Cuando algo te duele, tiendes a encerrarte en tu caparazón y a enfurruñarte en lugar de decir qué te pasa. Puedes aferrarte demasiado a las personas que quieres y caer en una actitud posesiva o sobreprotectora. Te cuesta dejar atrás el pasado y puedes guardar viejos rencores durante años. La timidez puede hacer que dejes pasar buenas oportunidades. Tus preocupaciones pueden crecer de forma desproporcionada, y a veces recurres a la culpa para salirte con la tuya.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces &amp; Scorpio</source>
        <translation>Piscis y Escorpio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nelson Mandela, Princess Diana, Frida Kahlo, Helen Keller, Franz Kafka</source>
        <translation>Nelson Mandela, Diana de Gales, Frida Kahlo, Helen Keller, Franz Kafka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pearl</source>
        <translation>Perla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are leaders and organisers by nature, and people look to you naturally when a firm decision has to be made. You are generous, warm hearted and loyal, and you give freely to all those you love.  You are proud and dignified, and you set yourself high standards.You love drama, colour and excitement, and you have a natural flair for entertaining others. You are creative and expressive, and you shine on any stage, whether in the theatre, the office or the family kitchen. You are confident and courageous, and you face difficulties with your head held high.  You are enthusiastic and cheerful, and your sunny optimism lifts the spirits of everyone around you. You are big hearted and forgiving, and you do not hold grudges once an apology is made. You are protective of the weak and you will defend a friend or a cause to the end.  You enjoy the finer things in life, and you know how to make any occasion special. Your honesty, vitality and sense of fun make you a much loved friend and partner.</source>
        <translation>Por naturaleza sabes liderar y organizar, y la gente recurre a ti de forma espontánea cuando hay que tomar una decisión firme. Eres una persona generosa, leal y de gran corazón, y das sin reservas a todas las personas que quieres. Eres una persona orgullosa y digna, y te pones el listón muy alto. Te encantan el dramatismo, el color y la emoción, y tienes un don natural para entretener a los demás. Tu creatividad y tu expresividad te hacen brillar en cualquier escenario, ya sea el teatro, la oficina o la cocina familiar. Tienes seguridad en ti y mucho valor, y afrontas las dificultades con la cabeza bien alta. Tu entusiasmo, tu alegría y tu optimismo radiante levantan el ánimo de todos los que te rodean. Tienes un gran corazón y sabes perdonar, y no guardas rencor una vez que alguien se ha disculpado. Proteges a los más débiles y defiendes a una amistad o una causa hasta el final. Disfrutas de los placeres refinados de la vida y sabes convertir cualquier ocasión en algo especial. Tu honestidad, tu vitalidad y tu sentido del humor hacen de ti una amistad y una pareja muy querida.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>You have a violent temper. When your pride is wounded you may roar first and think afterward, saying things you soon regret.  You can be bossy and domineering, expecting others to follow your orders without question. You love praise and attention so much that you may sulk when the spotlight moves to someone else. You can be vain and arrogant, and you sometimes find it hard to admit that you are wrong.  You may be extravagant, spending too much on show and luxury. Your need to be admired can make you easy to flatter and slow to hear honest criticism. You can be intolerant of people who do not share your views, and stubborn when challenged.</source>
        <translation>Tienes un genio muy fuerte. Cuando hieren tu orgullo, puedes rugir primero y pensar después, y decir cosas de las que pronto te arrepientes. Puedes ser una persona mandona y dominante, y esperar que los demás cumplan tus órdenes sin rechistar. Te gustan tanto los elogios y la atención que puedes enfurruñarte cuando el protagonismo pasa a otra persona. Puedes caer en la vanidad y la arrogancia, y a veces te cuesta admitir que te equivocas. Puedes derrochar y gastar demasiado en apariencias y lujos. Tu necesidad de admiración puede hacer que te dejes halagar con facilidad y que te cueste escuchar las críticas sinceras. Puedes mostrar intolerancia con quienes no comparten tus opiniones, y terquedad cuando te llevan la contraria.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>8 &amp; 9</source>
        <translation>8 y 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Sagittarius</source>
        <translation>Aries y Sagitario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Napoleon Bonaparte, Neil Armstrong, Barack Obama, Andy Warhol, Coco Chanel, Mick Jagger</source>
        <translation>Napoleón Bonaparte, Neil Armstrong, Barack Obama, Andy Warhol, Coco Chanel, Mick Jagger</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ruby</source>
        <translation>Rubí</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very modest and shy, and you would rather let your work speak for itself. You are practical, hard working and reliable, and you pay close attention to every detail.  You have a sharp, logical and analytical mind and you are good at solving problems that puzzle others. You are helpful and kind, and you quietly serve others without seeking praise. You are neat, tidy and well organised, and you keep your home and work in good order. Your honesty and sense of duty make you a trusted friend and colleague.</source>
        <translation>Eres una persona muy modesta y tímida, y prefieres que tu trabajo hable por sí solo. Tienes sentido práctico, trabajas duro, se puede confiar en ti y prestas mucha atención a cada detalle. Tienes una mente aguda, lógica y analítica, y se te da bien resolver problemas que desconciertan a los demás. Te gusta ayudar, eres amable y sirves a los demás en silencio, sin buscar elogios. Eres una persona pulcra, ordenada y organizada, y mantienes en orden tu casa y tu trabajo. Tu honestidad y tu sentido del deber hacen que tus amistades y tus colegas confíen plenamente en ti.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your need for neatness and order can make you fussy and hard to please.  You are very critical, both of yourself and others, and you may nag about little flaws. You worry too much about health and minor details. You may be too reserved to show your feelings. Your high standards can make you a perfectionist who is never satisfied.</source>
        <translation>Tu necesidad de pulcritud y orden puede volverte una persona quisquillosa y difícil de contentar. Eres una persona muy crítica, tanto contigo como con los demás, y puedes insistir una y otra vez en pequeños defectos. Te preocupas demasiado por la salud y por detalles sin importancia. Tu reserva puede impedirte mostrar tus sentimientos. Tu alto nivel de exigencia puede llevarte a un perfeccionismo que nunca se da por satisfecho.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3 &amp; 5</source>
        <translation>3 y 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Capricorn &amp; Taurus</source>
        <translation>Capricornio y Tauro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mother Teresa, Michael Jackson, Leo Tolstoy, Agatha Christie, Antonin Dvorak</source>
        <translation>Madre Teresa de Calcuta, Michael Jackson, León Tolstói, Agatha Christie, Antonín Dvořák</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sapphire</source>
        <translation>Zafiro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are highly diplomatic and tactful, and you always look for a peaceful way to settle a disagreement. You are charming, courteous and sociable, and people enjoy your company.  You have a strong sense of justice and fair play, and you will stand up for anyone who is treated unfairly. You love beauty and harmony in all its forms, and you have a refined taste in art, music, fashion and design. You are romantic and affectionate, and you give your best in close partnerships.  You are a good listener who can see every side of a question before giving a view. You are easygoing and gracious, and make guests feel welcome. Your gentle, cooperative nature helps you bring people together and build lasting friendships.</source>
        <translation>Eres una persona muy diplomática y con mucho tacto, y siempre buscas una forma pacífica de resolver un desacuerdo. Eres una persona encantadora, cortés y sociable, y la gente disfruta de tu compañía. Tienes un fuerte sentido de la justicia y del juego limpio, y defiendes a cualquiera que reciba un trato injusto. Amas la belleza y la armonía en todas sus formas, y tienes un gusto refinado para el arte, la música, la moda y el diseño. Tu lado romántico y cariñoso hace que des lo mejor de ti en las relaciones de pareja. Sabes escuchar y eres capaz de ver todas las caras de una cuestión antes de dar tu opinión. Eres una persona tranquila y amable, y haces que tus invitados se sientan bienvenidos. Tu carácter dulce y cooperativo te ayuda a unir a las personas y a forjar amistades duraderas.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You cannot take make decisions easily, and you may weigh every option until the chance slips away.  You hate conflict so much that you might agree with others just to keep the peace. You are easily swayed by other people&apos;s views. You may be vain about your appearance, and self-indulgent when life is easy. Your wish to please everyone can leave you seeming shallow.</source>
        <translation>Te cuesta tomar decisiones, y puedes sopesar cada opción hasta que se te escapa la oportunidad. Odias tanto los conflictos que puedes dar la razón a los demás solo para mantener la paz. Las opiniones ajenas te influyen con facilidad. Puedes preocuparte en exceso por tu aspecto y caer en la autocomplacencia cuando la vida te resulta fácil. Tu deseo de agradar a todo el mundo puede hacer que parezcas superficial.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>6 &amp; 9</source>
        <translation>6 y 9</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquarius and Gemini</source>
        <translation>Acuario y Géminis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mahatma Gandhi, John Lennon, Oscar Wilde, Friedrich Nietzsche, Arthur Miller</source>
        <translation>Mahatma Gandhi, John Lennon, Oscar Wilde, Friedrich Nietzsche, Arthur Miller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opal</source>
        <translation>Ópalo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pluto and Mars</source>
        <translation>Plutón y Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are intense and passionate, and you put your whole heart into everything you do. You are determined and strong willed, and once you set a goal you pursue it with great patience.  You are perceptive and intuitive, and you can see through pretence and uncover hidden truths. You are loyal and devoted to the few people you truly trust, and you will protect them fiercely. You are brave and resourceful in any crisis, and you often find strength where others see none.  You are able to keep secrets safely and you always respect the privacy of others. You have a powerful ability to transform yourself and start again after a loss. Your magnetic presence and great depth of feeling draw others to you.</source>
        <translation>Eres una persona intensa y apasionada, y pones todo tu corazón en cuanto haces. Tienes determinación y una gran fuerza de voluntad, y cuando te fijas una meta la persigues con mucha paciencia. Tu perspicacia y tu intuición te permiten ver más allá de las apariencias y descubrir verdades ocultas. Eres leal y te entregas a las pocas personas en las que confías de verdad, y las proteges con fiereza. En cualquier crisis muestras valor e ingenio, y a menudo encuentras fuerzas donde otros no ven ninguna. Sabes guardar secretos y siempre respetas la intimidad de los demás. Tienes una enorme capacidad para transformarte y volver a empezar después de una pérdida. Tu presencia magnética y la gran profundidad de tus sentimientos atraen a los demás hacia ti.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your bluntness may hurt friends, and you often speak with a sting that is hard to forget.  You can be jealous and possessive, and you may find it hard to trust even those closest to you. You are secretive and you may hide your true feelings behind a cool mask. When you are hurt you can be vengeful, and you rarely forget or forgive a wrong done to you.  You may become obsessive and stubborn, refusing to let go of a plan or a feeling. Your need for control can make you cold, suspicious and manipulative.</source>
        <translation>Tu franqueza brusca puede herir a tus amistades, y a menudo tus palabras tienen un aguijón difícil de olvidar. Los celos y el afán posesivo pueden dominarte, y te puede costar confiar incluso en las personas más cercanas. Eres una persona reservada y puedes ocultar tus verdaderos sentimientos tras una máscara de frialdad. Cuando te hacen daño puedes buscar venganza, y rara vez olvidas o perdonas una ofensa. Puedes caer en la obsesión y la terquedad, y negarte a renunciar a un plan o a un sentimiento. Tu necesidad de control puede volverte una persona fría, desconfiada y manipuladora.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>2 &amp; 4</source>
        <translation>2 y 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burgundy and Black</source>
        <translation>Burdeos y negro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancer &amp; Pisces</source>
        <translation>Cáncer y Piscis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pablo Picasso, Marie Curie, Bill Gates, Theodore Roosevelt, Jawaharlal Nehru</source>
        <translation>Pablo Picasso, Marie Curie, Bill Gates, Theodore Roosevelt, Jawaharlal Nehru</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topaz</source>
        <translation>Topacio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are a happy go lucky person with a bright outlook on life, and you believe that things will turn out well in the end. You are honest, open and straightforward, and you always say exactly what you mean.  You love freedom, travel and adventure, and you are always eager to explore new places, ideas and cultures. You are generous and good natured, and you are quick to help anyone who is in need. You have a lively sense of humour and you can find something to laugh about in almost any situation.  You are curious and philosophical, and you enjoy long conversations about religion, law, education and the meaning of life. You are enthusiastic and optimistic, and your cheerful, adventurous spirit inspires others to aim high. You are broad minded and tolerant of people whose views differ from your own. Your friendly and carefree charm makes you popular wherever you go.</source>
        <translation>Eres una persona alegre y despreocupada, con una visión luminosa de la vida, y crees que al final todo saldrá bien. Tu honestidad, tu franqueza y tu carácter abierto hacen que siempre digas exactamente lo que piensas. Te encantan la libertad, los viajes y la aventura, y siempre tienes ganas de explorar nuevos lugares, ideas y culturas. Tu generosidad y tu buen carácter te llevan a ayudar enseguida a quien lo necesita. Tienes un sentido del humor muy vivo y encuentras algo de lo que reírte en casi cualquier situación. Tu curiosidad y tu espíritu filosófico te hacen disfrutar de largas conversaciones sobre religión, derecho, educación y el sentido de la vida. Tu entusiasmo, tu optimismo y tu espíritu alegre y aventurero animan a los demás a apuntar alto. Tienes una mentalidad abierta y eres tolerante con quienes piensan distinto. Tu encanto amable y despreocupado te hace popular allá donde vas.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You may be too outspoken, and your blunt honesty can hurt people without your meaning to.  You are restless and impatient, and you might promise more than you deliver. You dislike routine and responsibility, and you may run from commitment. You can be careless with money and tactless in public.  Your love of risk may lead you to gamble on luck rather than plan for the future.</source>
        <translation>Puedes pecar de exceso de franqueza, y tu sinceridad sin rodeos puede herir a la gente sin que esa sea tu intención. Eres una persona inquieta e impaciente, y puedes prometer más de lo que cumples. No te gustan la rutina ni las responsabilidades, y puedes huir de los compromisos. Puedes gastar el dinero sin cuidado y mostrar poco tacto en público. Tu gusto por el riesgo puede llevarte a confiar en la suerte en lugar de planificar el futuro.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>5 &amp; 7</source>
        <translation>5 y 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Leo</source>
        <translation>Aries y Leo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</source>
        <translation>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are people with great ambition and determination, and you set your sights on long term goals. You are disciplined, patient and hard working, and you are willing to climb slowly and steadily toward success.  You are practical, sensible and responsible, and others rely on you to get things done properly. You have a dry and witty sense of humour that often surprises those who think you are serious. You are loyal and dependable, and you take your duties to family and friends very seriously.  You are careful with money and good at planning for the future. You respect tradition and experience, and you learn from the wisdom of those who came before you. Your quiet strength and self control carry you safely through hard times.</source>
        <translation>Tienes una gran ambición y mucha determinación, y te fijas metas a largo plazo. Eres una persona disciplinada y paciente, trabajas duro y no te importa ascender despacio y con constancia hacia el éxito. Tu sentido práctico, tu sensatez y tu responsabilidad hacen que los demás cuenten contigo para que las cosas se hagan bien. Tienes un sentido del humor seco e ingenioso que a menudo sorprende a quienes te tienen por una persona seria. Eres leal y se puede contar contigo, y te tomas muy en serio tus obligaciones con tu familia y tus amistades. Administras el dinero con cuidado y se te da bien planificar el futuro. Respetas la tradición y la experiencia, y aprendes de la sabiduría de quienes vinieron antes que tú. Tu fortaleza serena y tu autocontrol te permiten atravesar los tiempos difíciles sin perder el rumbo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You are very rigid in your views, and you can be slow to welcome new ideas or different ways of doing things.  You may be pessimistic, expecting the worst and seeing problems before possibilities. You can be cold and aloof, hiding your feelings behind a wall of reserve. You may put work ahead of family and friends, and forget to relax and enjoy yourself. You can be stubborn and overly concerned with status, money and what others think of you.  Your ambition may make you ruthless or miserly, and you can be unforgiving of any weakness in others.</source>
        <translation>Tus opiniones son muy rígidas, y te puede costar aceptar ideas nuevas o formas distintas de hacer las cosas. Puedes caer en el pesimismo, esperar lo peor y ver problemas antes que posibilidades. Puedes mostrar frialdad y distancia, y esconder tus sentimientos tras un muro de reserva. Puedes anteponer el trabajo a tu familia y a tus amistades, y olvidarte de relajarte y disfrutar. La terquedad puede dominarte, y te pueden preocupar en exceso el estatus, el dinero y lo que los demás piensen de ti. Tu ambición puede llevarte a la dureza o a la tacañería, y puedes ser implacable con cualquier debilidad ajena.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>8, 2</source>
        <translation>8 y 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <location line="+33"/>
        <source>Taurus &amp; Virgo</source>
        <translation>Tauro y Virgo</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Benjamin Franklin, Louis Pasteur, David Bowie, Mao Zedong</source>
        <translation>Isaac Newton, Martin Luther King Jr., Elvis Presley, Benjamin Franklin, Louis Pasteur, David Bowie, Mao Zedong</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Garnet</source>
        <translation>Granate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uranus and Saturn</source>
        <translation>Urano y Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are magnetic in nature, and people are drawn to your original mind and friendly manner. You are independent and inventive, and you enjoy finding new and better ways of doing things.  You welcome change and progress with open arms. You are humanitarian at heart, and you care very deeply about fairness, freedom and the welfare of the wider world. You are intelligent and open minded, and you can talk with people from every walk of life. You are loyal to your friends and to the causes you believe in.  You are tolerant of others&apos; differences and you never judge people by appearances. You think far ahead of your time, and your ideas often inspire those around you. Your honesty, idealism and unconventional spirit make you a true and valued friend.</source>
        <translation>Tienes un magnetismo natural, y a la gente le atraen tu mente original y tu trato cordial. Eres independiente y tienes inventiva, y disfrutas encontrando formas nuevas y mejores de hacer las cosas. Recibes el cambio y el progreso con los brazos abiertos. Tienes un corazón solidario, y te importan muchísimo la justicia, la libertad y el bienestar del mundo entero. Eres inteligente y tienes una mente abierta, y sabes hablar con gente de toda condición. Eres leal a tus amistades y a las causas en las que crees. Eres tolerante con las diferencias ajenas y nunca juzgas a nadie por las apariencias. Piensas muy por delante de tu tiempo, y tus ideas a menudo inspiran a quienes te rodean. Tu honestidad, tu idealismo y tu espíritu poco convencional hacen de ti una amistad sincera y muy valiosa.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You do not make friends easily on a deep level, and you may keep even those closest to you at a distance.  You can be detached and unemotional, preferring ideas to feelings. You are stubborn in your opinions and you may refuse to listen once your mind is made up. You can be unpredictable and rebellious, breaking rules simply to prove that you can. You may seem aloof or cold to those who want warmth and reassurance.  You dislike being told what to do, and you can be contrary and tactless. Your love of freedom may make you avoid commitment and responsibility. At times you can be eccentric, and your odd habits may puzzle the people who love you most.</source>
        <translation>No te resulta fácil crear amistades profundas, y puedes mantener a distancia incluso a las personas más cercanas. Puedes mostrar desapego y frialdad emocional, y prefieres las ideas a los sentimientos. Te aferras a tus opiniones y puedes negarte a escuchar cuando ya has tomado una decisión. Puedes ser impredecible y rebelde, y saltarte las normas solo para demostrar que puedes hacerlo. Quienes buscan calidez y apoyo pueden verte como una persona distante o fría. No te gusta que te digan lo que tienes que hacer, y puedes llevar la contraria y mostrar poco tacto. Tu amor por la libertad puede llevarte a evitar los compromisos y las responsabilidades. A veces tienes un punto excéntrico, y tus costumbres peculiares pueden desconcertar a las personas que más te quieren.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1, 7</source>
        <translation>1 y 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Charles Dickens, Bob Marley</source>
        <translation>Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neptune and Jupiter</source>
        <translation>Neptuno y Júpiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very adjusting, friendly and easy to get along with, and you accept people just as they are. You are compassionate and kind, and you feel deeply for anyone who is suffering.  You are imaginative and artistic, and you often have a gift for music, poetry, painting or dance. You are intuitive and sensitive, and you can pick up on feelings that others miss. You are generous and selfless, and you will give your time and help without expecting anything in return.  You are gentle and romantic, and you bring tenderness to every relationship. You have a rich inner world and a spiritual outlook on life. Your patience and understanding make you a trusted friend and confidant.</source>
        <translation>Tienes una gran capacidad de adaptación, eres amable y es fácil llevarse bien contigo, y aceptas a las personas tal como son. Tu compasión y tu bondad hacen que sientas en lo más hondo el dolor de quien sufre. Tienes imaginación y sensibilidad artística, y a menudo un don para la música, la poesía, la pintura o la danza. Tu intuición y tu sensibilidad te permiten captar sentimientos que a otros se les escapan. Eres una persona generosa y desprendida, y das tu tiempo y tu ayuda sin esperar nada a cambio. Tu dulzura y tu romanticismo aportan ternura a todas tus relaciones. Tienes un rico mundo interior y una visión espiritual de la vida. Tu paciencia y tu comprensión hacen que los demás te confíen sus secretos y te consideren una amistad de confianza.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You want people to sympathize with you, and you may play the victim when life gets hard.  You can be indecisive and easily led, and you may drift without a clear direction. You tend to escape from harsh reality into daydreams and fantasies. You are over sensitive and easily hurt, and you may be too trusting of people who take advantage of you.  Your lack of discipline can leave plans unfinished and bills unpaid.</source>
        <translation>Quieres que la gente se compadezca de ti, y puedes hacerte la víctima cuando la vida se pone difícil. Te cuesta decidirte y te dejas influir con facilidad, y puedes ir a la deriva sin un rumbo claro. Tiendes a huir de la dura realidad refugiándote en ensoñaciones y fantasías. Tu sensibilidad excesiva hace que te hieran con facilidad, y puedes confiar demasiado en personas que se aprovechan de ti. Tu falta de disciplina puede dejar planes a medias y facturas sin pagar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>2, 6</source>
        <translation>2 y 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sea green</source>
        <translation>Verde mar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Albert Einstein, George Washington, Michelangelo Buonarroti, Frederic Chopin, Maurice Ravel</source>
        <translation>Albert Einstein, George Washington, Miguel Ángel Buonarroti, Frédéric Chopin, Maurice Ravel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquamarine</source>
        <translation>Aguamarina</translation>
    </message>
</context>
<context>
    <name>SignDetailsWindow</name>
    <message>
        <location filename="../src/ui/details/SignDetailsWindow.cpp" line="+38"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Negocio desde casa: crea tu empresa en internet y gana dinero en línea. Ofrece este programa con la marca de tu sitio web. Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Lleva la marca de tu sitio a este programa: más fidelidad y más visitas. Escribe aquí el nombre y el enlace de tu sitio (detalles en la «Ayuda»). Más sobre la marca compartida, aquí.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation>%1. Haz clic aquí para visitar %2 ahora</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Welcome</source>
        <translation>Te damos la bienvenida</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Date of Birth</source>
        <translation>Tu fecha de nacimiento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your Zodiac Sign</source>
        <translation>Tu signo del zodiaco</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your Star Sign </source>
        <translation>Tu signo</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Positive Traits</source>
        <translation>Rasgos positivos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Negative Traits</source>
        <translation>Rasgos negativos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Number</source>
        <translation>Número de la suerte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Color</source>
        <translation>Color de la suerte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Day</source>
        <translation>Día de la suerte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Famosos nacidos bajo este signo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>BirthStone</source>
        <translation>Piedra natal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quality</source>
        <translation>Modalidad</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+60"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+64"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+60"/>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nuestro sitio web</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About Software</source>
        <translation>Acerca &amp;del programa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money &amp;Online</source>
        <translation>&amp;Ganar dinero en línea</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1/%2/%3</source>
        <translation>%1 de %2 de %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mr. </source>
        <translation>Sr. </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ms. </source>
        <translation>Sra. </translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <location filename="../src/ui/support/SupportWindow.cpp" line="+38"/>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Email Address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo electrónico de tu amigo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Escribe dos direcciones de correo electrónico distintas, por favor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Escribe una dirección de correo electrónico válida, por favor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre, por favor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Email</source>
        <translation>Escribe tu correo electrónico, por favor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje, por favor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escribe el nombre de tu amigo, por favor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Escribe el correo electrónico de tu amigo, por favor.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Haz clic aquí para visitar %1 ahora</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Refer A Friend</source>
        <translation>Recomiéndanos a un amigo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>Recomendar a un amigo &amp;ahora</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Download Our Other Programs</source>
        <translation>Descarga más programas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1 you will find a whole catalogue of programs for astrology, psychic readings, tarot, numerology and the occult, from the makers of Solvane. Many of them are free. Download them today and let them open new doors for you. New programs are added all the time, so come back often.</source>
        <translation>En %1 encontrarás todo un catálogo de programas de astrología, videncia, tarot, numerología y ocultismo, de los creadores de Solvane. Muchos de ellos son gratuitos. Descárgalos hoy y deja que te abran nuevas puertas. Añadimos programas nuevos continuamente, así que vuelve a menudo.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Visit Our Software Catalogue Now</source>
        <translation>Visita nuestro catálogo de programas</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Our programs exist only through your support. The best way to support us is to visit the %1 forum regularly and take part in its discussions.</source>
        <translation>Nuestros programas existen solo gracias a tu apoyo. La mejor forma de apoyarnos es visitar con regularidad el foro %1 y participar en sus debates.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please visit the %1 forum regularly and take part in its discussions. We cannot maintain our programs without your visits.</source>
        <translation>Visita con regularidad el foro %1 y participa en sus debates. Sin tus visitas no podemos mantener nuestros programas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 forum is a free discussion forum for all things mystic. Every visit you pay it helps us maintain this program.</source>
        <translation>El foro %1 es un foro de debate gratuito sobre todo lo místico. Cada visita que le haces nos ayuda a mantener este programa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 forum needs your help. Visit it regularly so that we can make more programs for you.</source>
        <translation>El foro %1 necesita tu ayuda. Visítalo con regularidad para que podamos crear más programas para ti.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo electrónico no puede contener espacios.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/app/UpdateReminder.cpp" line="+45"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Puede que haya una actualización disponible para este programa.<byte value="xd"/>¿Quieres buscar actualizaciones?</translation>
    </message>
</context>
<context>
    <name>VendorSite</name>
    <message>
        <location filename="../src/web/VendorSite.cpp" line="+21"/>
        <source>The Web&apos;s Most Popular Discussion Forum</source>
        <translation>El foro de debate más popular de la web</translation>
    </message>
</context>
</TS>
