<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>O Solvane é um programa de interpretação do signo solar. Ele descobre o seu signo solar e apresenta um relatório detalhado das características e dos traços do seu signo. Assim você entende melhor os seus pontos fortes e fracos e pode desenvolver a sua personalidade.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Click here for more details</source>
        <translation>Clique aqui para saber mais</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Um negócio em casa: abra sua empresa na internet e ganhe dinheiro on-line. Ofereça este programa com a marca do seu site.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click here to visit %1</source>
        <translation>Clique aqui para visitar %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/app/Application.cpp" line="+25"/>
        <source>Application is already running</source>
        <translation>O programa já está em execução.</translation>
    </message>
    <message>
        <source>Solvane is running but does not answer, so these readings could not be handed to it:

%1</source>
        <translation>O Solvane está em execução, mas não responde; por isso, não foi possível entregar estas leituras a ele:

%1</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <location filename="../src/ui/datepicker/DatePicker.cpp" line="+27"/>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>EntryWindow</name>
    <message>
        <location filename="../src/ui/entry/EntryWindow.cpp" line="+79"/>
        <location line="+70"/>
        <source>Birth Day</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Clique aqui para visitar %1 agora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Abrir leitura salva</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Your Details Please</source>
        <translation>Seus dados, por favor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Date</source>
        <translation>Dia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Ano</translation>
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
        <translation>Masculino</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Feminino</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Please Enter Your Name</source>
        <translation>Digite o seu nome.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Specify Your Sex</source>
        <translation>Informe o seu sexo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Escolha uma data válida.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Escolha uma data válida.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../src/core/DateListTexts.cpp" line="+9"/>
        <source>January</source>
        <translation>janeiro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>fevereiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>março</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>maio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>junho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>julho</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>setembro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>outubro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>novembro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>dezembro</translation>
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
        <translation>O arquivo %1 já existe.
Deseja substituí-lo?</translation>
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
        <translation>sexo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>month</source>
        <translation>mês</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>day</source>
        <translation>dia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>year</source>
        <translation>ano</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The reading could not be opened from %1.

%2</source>
        <translation>Não foi possível abrir a leitura de %1.

%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The reading could not be saved to %1.

%2</source>
        <translation>Não foi possível salvar a leitura em %1.

%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The reading cannot be saved: its %1 holds characters that a reading file cannot store.</source>
        <translation>Não é possível salvar a leitura: o campo “%1” contém caracteres que um arquivo de leitura não consegue guardar.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Salvar a leitura do seu signo do zodíaco…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rich Text Format (*.zod)</source>
        <translation>Rich Text Format (*.zod)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select the source file</source>
        <translation>Escolha o arquivo de leitura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solvane (*.zod)</source>
        <translation>Solvane (*.zod)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Check The File.</source>
        <translation>Verifique o arquivo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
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
        <translation>Data de nascimento: </translation>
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
        <translation>Qualidades: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negative Traits: </source>
        <translation>Defeitos: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Number: </source>
        <translation>Número da sorte: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Color: </source>
        <translation>Cor da sorte: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Day: </source>
        <translation>Dia da sorte: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compatibility: </source>
        <translation>Compatibilidade: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Famous Personalities Born Under this Sign: </source>
        <translation>Personalidades famosas nascidas sob este signo: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Stone: </source>
        <translation>Pedra do signo: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quality: </source>
        <translation>Modalidade: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Report Generated By %1</source>
        <translation>Relatório gerado por %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <location filename="../src/report/ReportPrinting.cpp" line="+18"/>
        <source>Solvane reading</source>
        <translation>Leitura do Solvane</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <location filename="../src/ui/report/ReportWindow.cpp" line="+46"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Clique aqui para visitar %1 agora</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Um negócio em casa: crie sua empresa na internet e ganhe dinheiro on-line. Ofereça este programa com a marca do seu site. Saiba mais aqui.</translation>
    </message>
</context>
<context>
    <name>SignCatalogue</name>
    <message>
        <location filename="../src/core/SignCatalogueData.cpp" line="+12"/>
        <source>Aries</source>
        <translation>Áries</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+148"/>
        <location line="+143"/>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may be pioneers at heart, the first to step forward whenever something new needs to be tried.  You are energetic, brave and full of enthusiasm, and you meet every challenge head on without waiting to be asked. You are honest and direct, and people always know where they stand with you. Your confidence is contagious, so others often follow your lead without knowing why.  You act quickly and decisively, and you rarely let fear or doubt hold you back for long. You love competition and you enjoy testing your strength against others. You are generous with your time and warm with your friends, and you forgive quickly once a quarrel is over. Your optimism helps you recover from setbacks and start again with fresh energy.</source>
        <translation>Você pode ter alma de pioneiro e ser o primeiro a dar um passo à frente sempre que algo novo precisa ser tentado. Você é enérgico, corajoso e cheio de entusiasmo, e enfrenta cada desafio de frente sem esperar que peçam. Você é honesto e direto, e as pessoas sempre sabem em que pé estão com você. A sua confiança é contagiante, e por isso os outros muitas vezes seguem o seu exemplo sem saber por quê. Você age com rapidez e decisão, e raramente deixa o medo ou a dúvida segurá-lo por muito tempo. Você adora competir e gosta de medir forças com os outros. Você é generoso com o seu tempo e caloroso com os amigos, e perdoa depressa quando uma briga termina. O seu otimismo ajuda você a se recuperar dos reveses e a recomeçar com energia renovada.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You may be arrogant sometimes, assuming that your way is the only way worth trying. You are impatient and you dislike waiting for others to catch up, which can make you seem pushy or rude.  You often act before you think, and your impulsive choices can lead you into trouble that a little planning would have avoided. Your temper flares quickly, and although it cools just as fast, the words spoken in anger may linger with others. You are selfish when you want something badly.  You tend to lose interest once the excitement of a new project fades, leaving tasks unfinished for someone else to complete.</source>
        <translation>Às vezes você pode ser arrogante e achar que o seu jeito é o único que vale a pena. Você é impaciente e não gosta de esperar que os outros o alcancem, o que pode fazer você parecer insistente ou grosseiro. Muitas vezes você age antes de pensar, e as suas escolhas impulsivas podem colocá-lo em apuros que um pouco de planejamento teria evitado. O seu gênio se inflama depressa e, embora esfrie com a mesma rapidez, as palavras ditas com raiva podem ficar na memória dos outros. Você fica egoísta quando quer muito alguma coisa. Você tende a perder o interesse quando a empolgação de um projeto novo passa, deixando tarefas inacabadas para outra pessoa concluir.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+254"/>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <location line="-253"/>
        <source>Leo &amp; Sagittarius</source>
        <translation>Leão e Sagitário</translation>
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
        <translation>cardinal</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Taurus</source>
        <translation>Touro</translation>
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
        <translation>Vênus</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>You are patient and enduring, willing to work steadily toward any goal long after others have given up. You are reliable and practical, and the people around you know they can count on your word.  You value comfort and beauty, and you have a fine appreciation of good food, music, art and nature. You are loyal and affectionate with those you love, and your friendships tend to last a lifetime. You stay calm under pressure and rarely lose your composure, which makes you a steadying presence in any group.  You are careful with money and very good at building security for yourself and your family. Once you commit to something you see it through to the end. Your gentle, warm, generous and down to earth manner puts people at ease and earns their trust.</source>
        <translation>Você é paciente e persistente, disposto a trabalhar com constância por qualquer meta muito depois de os outros terem desistido. Você é confiável e prático, e as pessoas ao seu redor sabem que podem contar com a sua palavra. Você valoriza o conforto e a beleza, e sabe apreciar boa comida, música, arte e natureza. Você é leal e carinhoso com quem ama, e as suas amizades costumam durar a vida inteira. Você mantém a calma sob pressão e raramente perde a compostura, o que faz de você um ponto de equilíbrio em qualquer grupo. Você é cuidadoso com dinheiro e muito bom em construir segurança para si e para a sua família. Quando assume um compromisso, vai até o fim. O seu jeito gentil, caloroso, generoso e pé no chão deixa as pessoas à vontade e conquista a confiança delas.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are very stubborn, and once your mind is made up it is almost impossible to shift it. You resist change even when it would help you, preferring the familiar to the new.  You can be possessive of the people and things you own, and jealousy can creep in. You may be lazy or self-indulgent when life is comfortable. Your slow pace can frustrate others, and your anger, though rare, is fierce once roused.</source>
        <translation>Você é muito teimoso, e quando toma uma decisão é quase impossível fazê-lo mudar de ideia. Você resiste às mudanças mesmo quando elas o ajudariam, pois prefere o conhecido ao novo. Você pode ser possessivo com as pessoas e as coisas que considera suas, e o ciúme pode aparecer. Quando a vida está confortável, você pode ficar preguiçoso ou acomodado. O seu ritmo lento pode irritar os outros, e a sua raiva, embora rara, é feroz quando explode.</translation>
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
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <location line="-363"/>
        <source>Capricorn &amp; Virgo</source>
        <translation>Capricórnio e Virgem</translation>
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
        <translation>fixo</translation>
    </message>
    <message>
        <location line="-330"/>
        <source>Gemini</source>
        <translation>Gêmeos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+150"/>
        <location line="+142"/>
        <source>Air</source>
        <translation>Ar</translation>
    </message>
    <message>
        <location line="-291"/>
        <location line="+120"/>
        <source>Mercury</source>
        <translation>Mercúrio</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>You are very adjusting in nature, able to fit into almost any company and any situation with ease. You are quick witted, curious and clever, and you love to learn a little about everything.  You are a gifted talker and a lively, entertaining companion, with a fund of stories and jokes for every occasion. You can see both sides of an argument, which makes you a fair and open minded friend. You are youthful in spirit and full of ideas, and you bring energy and fun to the people around you. You adapt quickly when plans change and you enjoy variety, travel and new experiences.  You are good with words and often shine in writing, teaching, sales, journalism or the media. Your charm and sense of humour win you friends easily wherever you go.</source>
        <translation>Você se adapta muito bem e se sente à vontade em quase qualquer companhia e situação. Você é espirituoso, curioso e inteligente, e adora aprender um pouco de tudo. Você é um ótimo conversador e uma companhia animada e divertida, com uma história ou uma piada para cada ocasião. Você consegue ver os dois lados de uma discussão, o que faz de você um amigo justo e de mente aberta. Você tem espírito jovem e é cheio de ideias, e leva energia e diversão a quem está ao seu redor. Você se adapta depressa quando os planos mudam e adora variedade, viagens e experiências novas. Você sabe usar bem as palavras e muitas vezes brilha na escrita, no ensino, nas vendas, no jornalismo ou na mídia. O seu charme e o seu senso de humor fazem você ganhar amigos com facilidade aonde quer que vá.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are inconsistent in your moods and opinions, and people may find it hard to know which side of you they will meet. You are easily bored and you may jump from one interest to the next without finishing what you started.  You are restless and nervous, unable to sit still or relax for long. You scatter your energies over too many projects at once. Your quick tongue can turn to gossip, and you may stretch the truth to make a tale more amusing.  You can seem superficial, avoiding deep feelings by keeping everything light.</source>
        <translation>Você é inconstante nos seus humores e opiniões, e as pessoas podem ter dificuldade em saber qual lado seu vão encontrar. Você se entedia com facilidade e pode pular de um interesse para outro sem terminar o que começou. Você é inquieto e nervoso, incapaz de ficar parado ou relaxar por muito tempo. Você espalha as suas energias por projetos demais ao mesmo tempo. A sua língua afiada pode cair na fofoca, e você pode aumentar a verdade para tornar uma história mais divertida. Você pode parecer superficial, fugindo dos sentimentos profundos ao levar tudo na brincadeira.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+113"/>
        <location line="+181"/>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>Aquarius &amp; Libra</source>
        <translation>Aquário e Libra</translation>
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
        <translation>mutável</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Cancer</source>
        <translation>Câncer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+146"/>
        <location line="+148"/>
        <source>Water</source>
        <translation>Água</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The Moon</source>
        <translation>Lua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very sensitive and caring, and you feel the moods of the people around you almost as if they were your own. You are deeply devoted to your home and family, and you work hard to make them safe and comfortable.  You are loyal and protective, and once someone has earned a place in your heart you will stand by them through anything. You have a splendid memory, especially for the people and places you love, and you treasure old photographs, letters and family traditions. You are imaginative and intuitive, often sensing what others need before they ask.  You are a natural nurturer and a good listener, and friends turn to you for comfort and sympathy. You are careful and shrewd with money, you save for a rainy day, and you rarely take foolish risks. Your kindness, tenderness and gentle sense of humour make others feel truly welcome and at home with you.</source>
        <translation>Você é muito sensível e atencioso, e sente o humor das pessoas ao seu redor quase como se fosse o seu. Você é profundamente dedicado ao seu lar e à sua família, e se esforça para que eles estejam seguros e confortáveis. Você é leal e protetor, e quando alguém conquista um lugar no seu coração, você fica ao lado dessa pessoa aconteça o que acontecer. Você tem uma memória esplêndida, principalmente para as pessoas e os lugares que ama, e guarda com carinho fotos antigas, cartas e tradições de família. Você é imaginativo e intuitivo, e muitas vezes percebe do que os outros precisam antes que eles peçam. Você cuida dos outros por natureza e sabe ouvir, e os amigos procuram você em busca de conforto e compreensão. Você é cuidadoso e esperto com dinheiro, guarda para os dias difíceis e raramente corre riscos tolos. A sua bondade, a sua ternura e o seu humor delicado fazem os outros se sentirem realmente bem-vindos e em casa com você.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You are very moody, and your feelings can change as quickly as the tide. You are easily hurt, and you may take innocent remarks as personal criticism.  When you feel wounded you tend to withdraw into your shell and sulk rather than say what is wrong. You can cling too tightly to the people you love, and you might become possessive or overprotective. You find it hard to let go of the past and may hold on to old grudges for years.  You may be timid and let good chances pass you by. Your worries can grow out of all proportion, and you may use guilt to get your own way.</source>
        <translation>Você é muito temperamental, e os seus sentimentos podem mudar tão depressa quanto a maré. Você se magoa com facilidade e pode tomar comentários inocentes como críticas pessoais. Quando se sente ferido, você tende a se fechar na sua concha e ficar emburrado em vez de dizer o que há de errado. Você pode se apegar demais às pessoas que ama e se tornar possessivo ou superprotetor. Você tem dificuldade em deixar o passado para trás e pode guardar velhos rancores por anos. Você pode ser tímido e deixar boas oportunidades passarem. As suas preocupações podem crescer além de qualquer proporção, e você pode usar a culpa para conseguir o que quer.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces &amp; Scorpio</source>
        <translation>Peixes e Escorpião</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nelson Mandela, Princess Diana, Frida Kahlo, Helen Keller, Franz Kafka</source>
        <translation>Nelson Mandela, princesa Diana, Frida Kahlo, Helen Keller, Franz Kafka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pearl</source>
        <translation>Pérola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leo</source>
        <translation>Leão</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are leaders and organisers by nature, and people look to you naturally when a firm decision has to be made. You are generous, warm hearted and loyal, and you give freely to all those you love.  You are proud and dignified, and you set yourself high standards.You love drama, colour and excitement, and you have a natural flair for entertaining others. You are creative and expressive, and you shine on any stage, whether in the theatre, the office or the family kitchen. You are confident and courageous, and you face difficulties with your head held high.  You are enthusiastic and cheerful, and your sunny optimism lifts the spirits of everyone around you. You are big hearted and forgiving, and you do not hold grudges once an apology is made. You are protective of the weak and you will defend a friend or a cause to the end.  You enjoy the finer things in life, and you know how to make any occasion special. Your honesty, vitality and sense of fun make you a much loved friend and partner.</source>
        <translation>Você é líder e organizador por natureza, e as pessoas se voltam naturalmente para você quando uma decisão firme precisa ser tomada. Você é generoso, caloroso e leal, e se doa sem reservas a todos que ama. Você é orgulhoso e digno, e estabelece padrões elevados para si mesmo. Você adora o espetáculo, a cor e a emoção, e tem um talento natural para entreter os outros. Você é criativo e expressivo, e brilha em qualquer palco, seja no teatro, no escritório ou na cozinha da família. Você é confiante e corajoso, e enfrenta as dificuldades de cabeça erguida. Você é entusiasmado e alegre, e o seu otimismo radiante levanta o ânimo de todos ao seu redor. Você tem um grande coração e sabe perdoar, e não guarda rancor depois de receber um pedido de desculpas. Você protege os mais fracos e defende um amigo ou uma causa até o fim. Você aprecia as coisas boas da vida e sabe tornar qualquer ocasião especial. A sua honestidade, a sua vitalidade e o seu gosto pela diversão fazem de você um amigo e um parceiro muito querido.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>You have a violent temper. When your pride is wounded you may roar first and think afterward, saying things you soon regret.  You can be bossy and domineering, expecting others to follow your orders without question. You love praise and attention so much that you may sulk when the spotlight moves to someone else. You can be vain and arrogant, and you sometimes find it hard to admit that you are wrong.  You may be extravagant, spending too much on show and luxury. Your need to be admired can make you easy to flatter and slow to hear honest criticism. You can be intolerant of people who do not share your views, and stubborn when challenged.</source>
        <translation>Você tem um gênio violento. Quando o seu orgulho é ferido, você pode rugir primeiro e pensar depois, dizendo coisas de que logo se arrepende. Você pode ser mandão e dominador, esperando que os outros sigam as suas ordens sem questionar. Você gosta tanto de elogios e atenção que pode ficar emburrado quando os holofotes passam para outra pessoa. Você pode ser vaidoso e arrogante, e às vezes tem dificuldade em admitir que está errado. Você pode ser esbanjador, gastando demais com aparência e luxo. A sua necessidade de admiração pode torná-lo fácil de bajular e lento para ouvir críticas sinceras. Você pode ser intolerante com quem não compartilha as suas opiniões, e teimoso quando é contrariado.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>8 &amp; 9</source>
        <translation>8 e 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Sagittarius</source>
        <translation>Áries e Sagitário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Napoleon Bonaparte, Neil Armstrong, Barack Obama, Andy Warhol, Coco Chanel, Mick Jagger</source>
        <translation>Napoleão Bonaparte, Neil Armstrong, Barack Obama, Andy Warhol, Coco Chanel, Mick Jagger</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ruby</source>
        <translation>Rubi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virgo</source>
        <translation>Virgem</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very modest and shy, and you would rather let your work speak for itself. You are practical, hard working and reliable, and you pay close attention to every detail.  You have a sharp, logical and analytical mind and you are good at solving problems that puzzle others. You are helpful and kind, and you quietly serve others without seeking praise. You are neat, tidy and well organised, and you keep your home and work in good order. Your honesty and sense of duty make you a trusted friend and colleague.</source>
        <translation>Você é muito modesto e tímido, e prefere deixar que o seu trabalho fale por si. Você é prático, trabalhador e confiável, e presta muita atenção a cada detalhe. Você tem uma mente aguçada, lógica e analítica, e é bom em resolver problemas que confundem os outros. Você é prestativo e gentil, e ajuda os outros em silêncio, sem buscar elogios. Você é asseado, arrumado e bem organizado, e mantém a casa e o trabalho em ordem. A sua honestidade e o seu senso de dever fazem de você um amigo e colega de confiança.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your need for neatness and order can make you fussy and hard to please.  You are very critical, both of yourself and others, and you may nag about little flaws. You worry too much about health and minor details. You may be too reserved to show your feelings. Your high standards can make you a perfectionist who is never satisfied.</source>
        <translation>A sua necessidade de limpeza e ordem pode torná-lo exigente e difícil de agradar. Você é muito crítico, consigo mesmo e com os outros, e pode implicar com pequenos defeitos. Você se preocupa demais com a saúde e com detalhes sem importância. Talvez você seja reservado demais para mostrar os seus sentimentos. Os seus padrões elevados podem fazer de você um perfeccionista que nunca está satisfeito.</translation>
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
        <translation>Azul</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Capricorn &amp; Taurus</source>
        <translation>Capricórnio e Touro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mother Teresa, Michael Jackson, Leo Tolstoy, Agatha Christie, Antonin Dvorak</source>
        <translation>Madre Teresa, Michael Jackson, Liev Tolstói, Agatha Christie, Antonín Dvořák</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sapphire</source>
        <translation>Safira</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are highly diplomatic and tactful, and you always look for a peaceful way to settle a disagreement. You are charming, courteous and sociable, and people enjoy your company.  You have a strong sense of justice and fair play, and you will stand up for anyone who is treated unfairly. You love beauty and harmony in all its forms, and you have a refined taste in art, music, fashion and design. You are romantic and affectionate, and you give your best in close partnerships.  You are a good listener who can see every side of a question before giving a view. You are easygoing and gracious, and make guests feel welcome. Your gentle, cooperative nature helps you bring people together and build lasting friendships.</source>
        <translation>Você é muito diplomático e cheio de tato, e sempre procura um jeito pacífico de resolver um desentendimento. Você é charmoso, cortês e sociável, e as pessoas gostam da sua companhia. Você tem um forte senso de justiça e de jogo limpo, e defende qualquer pessoa tratada injustamente. Você ama a beleza e a harmonia em todas as suas formas, e tem um gosto refinado para arte, música, moda e design. Você é romântico e carinhoso, e dá o melhor de si nos relacionamentos. Você sabe ouvir e enxerga todos os lados de uma questão antes de dar a sua opinião. Você é tranquilo e gentil, e faz os convidados se sentirem bem-vindos. A sua natureza delicada e cooperativa ajuda você a aproximar as pessoas e a construir amizades duradouras.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You cannot take make decisions easily, and you may weigh every option until the chance slips away.  You hate conflict so much that you might agree with others just to keep the peace. You are easily swayed by other people&apos;s views. You may be vain about your appearance, and self-indulgent when life is easy. Your wish to please everyone can leave you seeming shallow.</source>
        <translation>Você tem dificuldade em tomar decisões, e pode pesar cada opção até a oportunidade escapar. Você detesta tanto os conflitos que pode concordar com os outros só para manter a paz. Você se deixa influenciar facilmente pelas opiniões alheias. Você pode ser vaidoso com a sua aparência e acomodado quando a vida está fácil. O seu desejo de agradar a todos pode fazer você parecer superficial.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>6 &amp; 9</source>
        <translation>6 e 9</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquarius and Gemini</source>
        <translation>Aquário e Gêmeos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mahatma Gandhi, John Lennon, Oscar Wilde, Friedrich Nietzsche, Arthur Miller</source>
        <translation>Mahatma Gandhi, John Lennon, Oscar Wilde, Friedrich Nietzsche, Arthur Miller</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opal</source>
        <translation>Opala</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scorpio</source>
        <translation>Escorpião</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pluto and Mars</source>
        <translation>Plutão e Marte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are intense and passionate, and you put your whole heart into everything you do. You are determined and strong willed, and once you set a goal you pursue it with great patience.  You are perceptive and intuitive, and you can see through pretence and uncover hidden truths. You are loyal and devoted to the few people you truly trust, and you will protect them fiercely. You are brave and resourceful in any crisis, and you often find strength where others see none.  You are able to keep secrets safely and you always respect the privacy of others. You have a powerful ability to transform yourself and start again after a loss. Your magnetic presence and great depth of feeling draw others to you.</source>
        <translation>Você é intenso e apaixonado, e coloca o coração inteiro em tudo o que faz. Você é determinado e tem força de vontade, e quando define uma meta a persegue com muita paciência. Você é perspicaz e intuitivo, e consegue enxergar através das aparências e descobrir verdades ocultas. Você é leal e dedicado às poucas pessoas em quem realmente confia, e as protege com unhas e dentes. Você é corajoso e engenhoso em qualquer crise, e muitas vezes encontra forças onde os outros não veem nenhuma. Você sabe guardar segredos e sempre respeita a privacidade dos outros. Você tem uma enorme capacidade de se transformar e recomeçar depois de uma perda. A sua presença magnética e a profundidade dos seus sentimentos atraem os outros para você.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your bluntness may hurt friends, and you often speak with a sting that is hard to forget.  You can be jealous and possessive, and you may find it hard to trust even those closest to you. You are secretive and you may hide your true feelings behind a cool mask. When you are hurt you can be vengeful, and you rarely forget or forgive a wrong done to you.  You may become obsessive and stubborn, refusing to let go of a plan or a feeling. Your need for control can make you cold, suspicious and manipulative.</source>
        <translation>A sua franqueza pode magoar os amigos, e muitas vezes as suas palavras têm um ferrão difícil de esquecer. Você pode ser ciumento e possessivo, e pode ter dificuldade em confiar até nas pessoas mais próximas. Você é reservado e pode esconder os seus verdadeiros sentimentos atrás de uma máscara fria. Quando é magoado, você pode ser vingativo, e raramente esquece ou perdoa uma ofensa. Você pode se tornar obsessivo e teimoso, recusando-se a abrir mão de um plano ou de um sentimento. A sua necessidade de controle pode torná-lo frio, desconfiado e manipulador.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>2 &amp; 4</source>
        <translation>2 e 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burgundy and Black</source>
        <translation>Bordô e preto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancer &amp; Pisces</source>
        <translation>Câncer e Peixes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pablo Picasso, Marie Curie, Bill Gates, Theodore Roosevelt, Jawaharlal Nehru</source>
        <translation>Pablo Picasso, Marie Curie, Bill Gates, Theodore Roosevelt, Jawaharlal Nehru</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topaz</source>
        <translation>Topázio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sagittarius</source>
        <translation>Sagitário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are a happy go lucky person with a bright outlook on life, and you believe that things will turn out well in the end. You are honest, open and straightforward, and you always say exactly what you mean.  You love freedom, travel and adventure, and you are always eager to explore new places, ideas and cultures. You are generous and good natured, and you are quick to help anyone who is in need. You have a lively sense of humour and you can find something to laugh about in almost any situation.  You are curious and philosophical, and you enjoy long conversations about religion, law, education and the meaning of life. You are enthusiastic and optimistic, and your cheerful, adventurous spirit inspires others to aim high. You are broad minded and tolerant of people whose views differ from your own. Your friendly and carefree charm makes you popular wherever you go.</source>
        <translation>Você é uma pessoa despreocupada com uma visão luminosa da vida, e acredita que no fim tudo vai dar certo. Você é honesto, aberto e direto, e sempre diz exatamente o que pensa. Você ama a liberdade, as viagens e a aventura, e está sempre ansioso para explorar novos lugares, ideias e culturas. Você é generoso e bem-humorado, e ajuda depressa quem precisa. Você tem um senso de humor vivo e encontra do que rir em quase qualquer situação. Você é curioso e filosófico, e gosta de longas conversas sobre religião, direito, educação e o sentido da vida. Você é entusiasmado e otimista, e o seu espírito alegre e aventureiro inspira os outros a mirar alto. Você tem a mente aberta e é tolerante com pessoas que pensam diferente. O seu charme amigável e despreocupado faz você ser querido aonde quer que vá.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You may be too outspoken, and your blunt honesty can hurt people without your meaning to.  You are restless and impatient, and you might promise more than you deliver. You dislike routine and responsibility, and you may run from commitment. You can be careless with money and tactless in public.  Your love of risk may lead you to gamble on luck rather than plan for the future.</source>
        <translation>Talvez você seja franco demais, e a sua honestidade sem rodeios pode magoar as pessoas sem que você queira. Você é inquieto e impaciente, e pode prometer mais do que cumpre. Você não gosta de rotina nem de responsabilidade, e pode fugir de compromissos. Você pode ser descuidado com dinheiro e sem tato em público. O seu gosto pelo risco pode levá-lo a contar com a sorte em vez de planejar o futuro.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>5 &amp; 7</source>
        <translation>5 e 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Leo</source>
        <translation>Áries e Leão</translation>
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
        <translation>Capricórnio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are people with great ambition and determination, and you set your sights on long term goals. You are disciplined, patient and hard working, and you are willing to climb slowly and steadily toward success.  You are practical, sensible and responsible, and others rely on you to get things done properly. You have a dry and witty sense of humour that often surprises those who think you are serious. You are loyal and dependable, and you take your duties to family and friends very seriously.  You are careful with money and good at planning for the future. You respect tradition and experience, and you learn from the wisdom of those who came before you. Your quiet strength and self control carry you safely through hard times.</source>
        <translation>Você é uma pessoa de grande ambição e determinação, e mira objetivos de longo prazo. Você é disciplinado, paciente e trabalhador, e está disposto a subir devagar e com constância rumo ao sucesso. Você é prático, sensato e responsável, e os outros contam com você para que as coisas sejam bem-feitas. Você tem um humor seco e espirituoso que muitas vezes surpreende quem o acha sério. Você é leal e confiável, e leva muito a sério os seus deveres com a família e os amigos. Você é cuidadoso com dinheiro e bom em planejar o futuro. Você respeita a tradição e a experiência, e aprende com a sabedoria de quem veio antes. A sua força serena e o seu autocontrole levam você em segurança pelos tempos difíceis.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You are very rigid in your views, and you can be slow to welcome new ideas or different ways of doing things.  You may be pessimistic, expecting the worst and seeing problems before possibilities. You can be cold and aloof, hiding your feelings behind a wall of reserve. You may put work ahead of family and friends, and forget to relax and enjoy yourself. You can be stubborn and overly concerned with status, money and what others think of you.  Your ambition may make you ruthless or miserly, and you can be unforgiving of any weakness in others.</source>
        <translation>Você é muito rígido nas suas opiniões, e pode demorar a aceitar ideias novas ou outras maneiras de fazer as coisas. Você pode ser pessimista, esperar o pior e ver problemas antes das possibilidades. Você pode ser frio e distante, escondendo os sentimentos atrás de um muro de reserva. Você pode colocar o trabalho à frente da família e dos amigos, e esquecer de relaxar e aproveitar a vida. Você pode ser teimoso e preocupado demais com status, dinheiro e o que os outros pensam de você. A sua ambição pode torná-lo implacável ou mesquinho, e você pode não perdoar nenhuma fraqueza dos outros.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>8, 2</source>
        <translation>8 e 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brown</source>
        <translation>Marrom</translation>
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
        <translation>Touro e Virgem</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Benjamin Franklin, Louis Pasteur, David Bowie, Mao Zedong</source>
        <translation>Isaac Newton, Martin Luther King Jr., Elvis Presley, Benjamin Franklin, Louis Pasteur, David Bowie, Mao Tsé-Tung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Garnet</source>
        <translation>Granada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aquarius</source>
        <translation>Aquário</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uranus and Saturn</source>
        <translation>Urano e Saturno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are magnetic in nature, and people are drawn to your original mind and friendly manner. You are independent and inventive, and you enjoy finding new and better ways of doing things.  You welcome change and progress with open arms. You are humanitarian at heart, and you care very deeply about fairness, freedom and the welfare of the wider world. You are intelligent and open minded, and you can talk with people from every walk of life. You are loyal to your friends and to the causes you believe in.  You are tolerant of others&apos; differences and you never judge people by appearances. You think far ahead of your time, and your ideas often inspire those around you. Your honesty, idealism and unconventional spirit make you a true and valued friend.</source>
        <translation>Você tem uma natureza magnética, e as pessoas se sentem atraídas pela sua mente original e pelo seu jeito amigável. Você é independente e inventivo, e gosta de encontrar maneiras novas e melhores de fazer as coisas. Você recebe a mudança e o progresso de braços abertos. Você é humanitário de coração, e se importa profundamente com a justiça, a liberdade e o bem-estar do mundo todo. Você é inteligente e de mente aberta, e consegue conversar com pessoas de todas as origens. Você é leal aos seus amigos e às causas em que acredita. Você é tolerante com as diferenças dos outros e nunca julga as pessoas pelas aparências. Você pensa muito à frente do seu tempo, e as suas ideias muitas vezes inspiram quem está ao seu redor. A sua honestidade, o seu idealismo e o seu espírito nada convencional fazem de você um amigo verdadeiro e valioso.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You do not make friends easily on a deep level, and you may keep even those closest to you at a distance.  You can be detached and unemotional, preferring ideas to feelings. You are stubborn in your opinions and you may refuse to listen once your mind is made up. You can be unpredictable and rebellious, breaking rules simply to prove that you can. You may seem aloof or cold to those who want warmth and reassurance.  You dislike being told what to do, and you can be contrary and tactless. Your love of freedom may make you avoid commitment and responsibility. At times you can be eccentric, and your odd habits may puzzle the people who love you most.</source>
        <translation>Você não faz amizades profundas com facilidade, e pode manter à distância até as pessoas mais próximas. Você pode ser desapegado e pouco emotivo, preferindo as ideias aos sentimentos. Você é teimoso nas suas opiniões e pode se recusar a ouvir depois que decide. Você pode ser imprevisível e rebelde, quebrando regras só para provar que consegue. Você pode parecer distante ou frio para quem deseja carinho e segurança. Você não gosta que lhe digam o que fazer, e pode ser do contra e sem tato. O seu amor pela liberdade pode levá-lo a evitar compromissos e responsabilidades. Às vezes você é excêntrico, e os seus hábitos estranhos podem confundir as pessoas que mais o amam.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1, 7</source>
        <translation>1 e 7</translation>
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
        <translation>Ametista</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pisces</source>
        <translation>Peixes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neptune and Jupiter</source>
        <translation>Netuno e Júpiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very adjusting, friendly and easy to get along with, and you accept people just as they are. You are compassionate and kind, and you feel deeply for anyone who is suffering.  You are imaginative and artistic, and you often have a gift for music, poetry, painting or dance. You are intuitive and sensitive, and you can pick up on feelings that others miss. You are generous and selfless, and you will give your time and help without expecting anything in return.  You are gentle and romantic, and you bring tenderness to every relationship. You have a rich inner world and a spiritual outlook on life. Your patience and understanding make you a trusted friend and confidant.</source>
        <translation>Você é muito adaptável, simpático e de fácil convivência, e aceita as pessoas exatamente como são. Você é compassivo e bondoso, e sente profundamente a dor de quem sofre. Você é imaginativo e artístico, e muitas vezes tem talento para música, poesia, pintura ou dança. Você é intuitivo e sensível, e percebe sentimentos que escapam aos outros. Você é generoso e altruísta, e dá o seu tempo e a sua ajuda sem esperar nada em troca. Você é gentil e romântico, e leva ternura a todos os seus relacionamentos. Você tem um rico mundo interior e uma visão espiritual da vida. A sua paciência e a sua compreensão fazem de você um amigo e confidente de confiança.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You want people to sympathize with you, and you may play the victim when life gets hard.  You can be indecisive and easily led, and you may drift without a clear direction. You tend to escape from harsh reality into daydreams and fantasies. You are over sensitive and easily hurt, and you may be too trusting of people who take advantage of you.  Your lack of discipline can leave plans unfinished and bills unpaid.</source>
        <translation>Você quer que as pessoas tenham pena de você, e pode se fazer de vítima quando a vida fica difícil. Você pode ser indeciso e fácil de influenciar, e pode ficar à deriva sem um rumo claro. Você tende a fugir da dura realidade para devaneios e fantasias. Você é sensível demais e se magoa com facilidade, e pode confiar demais em quem se aproveita de você. A sua falta de disciplina pode deixar planos inacabados e contas sem pagar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>2, 6</source>
        <translation>2 e 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sea green</source>
        <translation>Verde-mar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Albert Einstein, George Washington, Michelangelo Buonarroti, Frederic Chopin, Maurice Ravel</source>
        <translation>Albert Einstein, George Washington, Michelangelo Buonarroti, Frédéric Chopin, Maurice Ravel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquamarine</source>
        <translation>Água-marinha</translation>
    </message>
</context>
<context>
    <name>SignDetailsWindow</name>
    <message>
        <location filename="../src/ui/details/SignDetailsWindow.cpp" line="+38"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Um negócio em casa: abra sua empresa na internet e ganhe dinheiro on-line. Ofereça este programa com a marca do seu site. Clique aqui para saber mais.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Coloque a marca do seu site neste programa: mais fidelidade e mais visitas. Informe aqui o nome e o link do seu site. Detalhes em “Ajuda”. Clique aqui para saber mais sobre o co-branding.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation>%1. Clique aqui para visitar %2 agora</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Date of Birth</source>
        <translation>Sua data de nascimento</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your Zodiac Sign</source>
        <translation>Seu signo do zodíaco</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your Star Sign </source>
        <translation>Seu signo</translation>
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
        <translation>Qualidades</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Negative Traits</source>
        <translation>Defeitos</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Number</source>
        <translation>Número da sorte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Color</source>
        <translation>Cor da sorte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Day</source>
        <translation>Dia da sorte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compatibility</source>
        <translation>Compatibilidade</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Famosos nascidos sob este signo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>BirthStone</source>
        <translation>Pedra do signo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quality</source>
        <translation>Modalidade</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+60"/>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Online Help</source>
        <translation>Ajuda &amp;on-line</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visite nosso site</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Software &amp;Update</source>
        <translation>Verificar &amp;atualizações</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About Software</source>
        <translation>&amp;Sobre o programa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Donate</source>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money &amp;Online</source>
        <translation>Ganhe dinheiro o&amp;n-line</translation>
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
        <translation>Seu nome</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Email Address</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Friend&apos;s Name</source>
        <translation>Nome do seu amigo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail do seu amigo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Message</source>
        <translation>Sua mensagem</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Digite dois endereços de e-mail diferentes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Name</source>
        <translation>Digite o seu nome.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Email</source>
        <translation>Digite o seu e-mail.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Message</source>
        <translation>Digite a sua mensagem.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Digite o nome do seu amigo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Digite o e-mail do seu amigo.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Clique aqui para visitar %1 agora</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Refer A Friend</source>
        <translation>Indique a um amigo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>Indicar &amp;agora</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Download Our Other Programs</source>
        <translation>Baixe nossos outros programas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1 you will find a whole catalogue of programs for astrology, psychic readings, tarot, numerology and the occult, from the makers of Solvane. Many of them are free. Download them today and let them open new doors for you. New programs are added all the time, so come back often.</source>
        <translation>Em %1 você encontra um catálogo inteiro de programas de astrologia, vidência, tarô, numerologia e ocultismo, dos criadores do Solvane. Muitos são gratuitos. Baixe-os hoje mesmo e deixe que eles abram novas portas para você. Novos programas chegam o tempo todo, então volte sempre.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Visit Our Software Catalogue Now</source>
        <translation>Conheça nosso catálogo</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Our programs exist only through your support. The best way to support us is to visit the %1 forum regularly and take part in its discussions.</source>
        <translation>Nossos programas só existem graças ao seu apoio. A melhor forma de nos apoiar é visitar regularmente o fórum de %1 e participar das discussões.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please visit the %1 forum regularly and take part in its discussions. We cannot maintain our programs without your visits.</source>
        <translation>Visite regularmente o fórum de %1 e participe das discussões. Sem as suas visitas não conseguimos manter nossos programas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 forum is a free discussion forum for all things mystic. Every visit you pay it helps us maintain this program.</source>
        <translation>O fórum de %1 é um fórum de discussão gratuito sobre tudo o que é místico. Cada visita sua nos ajuda a manter este programa.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 forum needs your help. Visit it regularly so that we can make more programs for you.</source>
        <translation>O fórum de %1 precisa da sua ajuda. Visite-o regularmente para que possamos criar mais programas para você.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>O endereço de e-mail não pode conter espaços.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/app/UpdateReminder.cpp" line="+45"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Pode haver uma atualização disponível para este programa.<byte value="xd"/>Deseja procurar uma atualização?</translation>
    </message>
</context>
<context>
    <name>VendorSite</name>
    <message>
        <location filename="../src/web/VendorSite.cpp" line="+21"/>
        <source>The Web&apos;s Most Popular Discussion Forum</source>
        <translation>O fórum de discussão mais popular da web</translation>
    </message>
</context>
</TS>
