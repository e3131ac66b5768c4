<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
        <translation>Solvane est un logiciel d’interprétation du signe solaire. Ce programme détermine votre signe solaire et vous donne un rapport détaillé sur les caractéristiques et les traits de votre signe. Vous comprenez ainsi mieux vos qualités et vos défauts, ce qui vous aide à développer votre personnalité.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Click here for more details</source>
        <translation>Cliquez ici pour en savoir plus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>Une activité à domicile : créez votre entreprise en ligne et gagnez de l’argent. Proposez ce logiciel à vos couleurs.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click here to visit %1</source>
        <translation>Cliquez ici pour visiter %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/app/Application.cpp" line="+25"/>
        <source>Application is already running</source>
        <translation>Le programme est déjà en cours d’exécution.</translation>
    </message>
    <message>
        <source>Solvane is running but does not answer, so these readings could not be handed to it:

%1</source>
        <translation>Solvane est en cours d’exécution mais ne répond pas ; ces lectures n’ont donc pas pu lui être transmises :

%1</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <location filename="../src/ui/datepicker/DatePicker.cpp" line="+27"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>EntryWindow</name>
    <message>
        <location filename="../src/ui/entry/EntryWindow.cpp" line="+79"/>
        <location line="+70"/>
        <source>Birth Day</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Cliquez ici pour visiter %1 maintenant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Ouvrir une lecture enregistrée</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Your Details Please</source>
        <translation>Vos informations, s’il vous plaît</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Date</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Proceed</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sex</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Specify Your Sex</source>
        <translation>Veuillez indiquer votre sexe.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Veuillez choisir une date valide.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Veuillez choisir une date valide.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../src/core/DateListTexts.cpp" line="+9"/>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>décembre</translation>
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
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <location line="+13"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sex</source>
        <translation>sexe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>year</source>
        <translation>année</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The reading could not be opened from %1.

%2</source>
        <translation>Impossible d’ouvrir la lecture depuis %1.

%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The reading could not be saved to %1.

%2</source>
        <translation>Impossible d’enregistrer la lecture dans %1.

%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The reading cannot be saved: its %1 holds characters that a reading file cannot store.</source>
        <translation>Impossible d’enregistrer la lecture : le champ « %1 » contient des caractères qu’un fichier de lecture ne peut pas stocker.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>Enregistrer la lecture de votre signe du zodiaque…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rich Text Format (*.zod)</source>
        <translation>Rich Text Format (*.zod)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select the source file</source>
        <translation>Choisir le fichier de lecture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solvane (*.zod)</source>
        <translation>Solvane (*.zod)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Check The File.</source>
        <translation>Veuillez vérifier le fichier.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>ReportComposer</name>
    <message>
        <location filename="../src/report/ReportComposer.cpp" line="+41"/>
        <source>Name: </source>
        <translation>Nom : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth: </source>
        <translation>Date de naissance : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2, %3</source>
        <translation>%2 %1 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Element: </source>
        <translation>Élément : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruling Planet: </source>
        <translation>Planète maîtresse : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Positive Traits: </source>
        <translation>Qualités : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negative Traits: </source>
        <translation>Défauts : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Number: </source>
        <translation>Nombre porte-bonheur : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Color: </source>
        <translation>Couleur porte-bonheur : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Day: </source>
        <translation>Jour porte-bonheur : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compatibility: </source>
        <translation>Compatibilité : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Famous Personalities Born Under this Sign: </source>
        <translation>Personnalités célèbres nées sous ce signe : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Stone: </source>
        <translation>Pierre de naissance : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quality: </source>
        <translation>Mode : </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Report Generated By %1</source>
        <translation>Rapport établi par %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <location filename="../src/report/ReportPrinting.cpp" line="+18"/>
        <source>Solvane reading</source>
        <translation>Lecture Solvane</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <location filename="../src/ui/report/ReportWindow.cpp" line="+46"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Cliquez ici pour visiter %1 maintenant</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Une activité à domicile : créez votre entreprise en ligne et gagnez de l’argent. Proposez ce logiciel à vos couleurs. Cliquez ici pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>SignCatalogue</name>
    <message>
        <location filename="../src/core/SignCatalogueData.cpp" line="+12"/>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+148"/>
        <location line="+143"/>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may be pioneers at heart, the first to step forward whenever something new needs to be tried.  You are energetic, brave and full of enthusiasm, and you meet every challenge head on without waiting to be asked. You are honest and direct, and people always know where they stand with you. Your confidence is contagious, so others often follow your lead without knowing why.  You act quickly and decisively, and you rarely let fear or doubt hold you back for long. You love competition and you enjoy testing your strength against others. You are generous with your time and warm with your friends, and you forgive quickly once a quarrel is over. Your optimism helps you recover from setbacks and start again with fresh energy.</source>
        <translation>Vous avez sans doute l’âme d’un pionnier et êtes le premier à vous avancer dès qu’il faut essayer quelque chose de nouveau. Vous êtes énergique, courageux et plein d’enthousiasme, et vous relevez chaque défi de front sans attendre qu’on vous le demande. Vous êtes honnête et direct, et l’on sait toujours à quoi s’en tenir avec vous. Votre assurance est contagieuse, si bien que les autres suivent souvent votre exemple sans savoir pourquoi. Vous agissez vite et avec détermination, et vous laissez rarement la peur ou le doute vous retenir longtemps. Vous aimez la compétition et prenez plaisir à mesurer vos forces à celles des autres. Vous êtes généreux de votre temps et chaleureux avec vos amis, et vous pardonnez vite une fois la dispute terminée. Votre optimisme vous aide à surmonter les revers et à repartir avec une énergie nouvelle.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You may be arrogant sometimes, assuming that your way is the only way worth trying. You are impatient and you dislike waiting for others to catch up, which can make you seem pushy or rude.  You often act before you think, and your impulsive choices can lead you into trouble that a little planning would have avoided. Your temper flares quickly, and although it cools just as fast, the words spoken in anger may linger with others. You are selfish when you want something badly.  You tend to lose interest once the excitement of a new project fades, leaving tasks unfinished for someone else to complete.</source>
        <translation>Vous pouvez parfois être arrogant et penser que votre façon de faire est la seule qui vaille. Vous êtes impatient et n’aimez pas attendre que les autres vous rattrapent, ce qui peut vous faire paraître insistant ou brusque. Vous agissez souvent avant de réfléchir, et vos choix impulsifs peuvent vous attirer des ennuis qu’un peu de préparation aurait évités. Votre colère s’enflamme vite et, même si elle retombe aussi rapidement, les mots prononcés sous le coup de la colère peuvent laisser des traces. Vous devenez égoïste quand vous désirez vraiment quelque chose. Vous avez tendance à vous désintéresser d’un projet dès que l’excitation de la nouveauté s’estompe, et à laisser à d’autres le soin de le terminer.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+254"/>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <location line="-253"/>
        <source>Leo &amp; Sagittarius</source>
        <translation>Lion et Sagittaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leonardo da Vinci, Charlie Chaplin, Vincent van Gogh, Johann Sebastian Bach, Elton John</source>
        <translation>Léonard de Vinci, Charlie Chaplin, Vincent van Gogh, Jean-Sébastien Bach, Elton John</translation>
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
        <translation>cardinal</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+155"/>
        <location line="+135"/>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <location line="-289"/>
        <location line="+185"/>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>You are patient and enduring, willing to work steadily toward any goal long after others have given up. You are reliable and practical, and the people around you know they can count on your word.  You value comfort and beauty, and you have a fine appreciation of good food, music, art and nature. You are loyal and affectionate with those you love, and your friendships tend to last a lifetime. You stay calm under pressure and rarely lose your composure, which makes you a steadying presence in any group.  You are careful with money and very good at building security for yourself and your family. Once you commit to something you see it through to the end. Your gentle, warm, generous and down to earth manner puts people at ease and earns their trust.</source>
        <translation>Vous êtes patient et endurant, prêt à avancer pas à pas vers n’importe quel but bien après que les autres ont abandonné. Vous êtes fiable et pratique, et votre entourage sait qu’il peut compter sur votre parole. Vous appréciez le confort et la beauté, et vous savez goûter la bonne cuisine, la musique, l’art et la nature. Vous êtes fidèle et affectueux envers ceux que vous aimez, et vos amitiés durent souvent toute une vie. Vous restez calme sous la pression et perdez rarement votre sang-froid, ce qui fait de vous un pilier dans n’importe quel groupe. Vous êtes prudent avec l’argent et très doué pour assurer votre sécurité et celle de votre famille. Quand vous vous engagez, vous allez jusqu’au bout. Votre manière douce, chaleureuse, généreuse et terre à terre met les gens à l’aise et vous gagne leur confiance.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are very stubborn, and once your mind is made up it is almost impossible to shift it. You resist change even when it would help you, preferring the familiar to the new.  You can be possessive of the people and things you own, and jealousy can creep in. You may be lazy or self-indulgent when life is comfortable. Your slow pace can frustrate others, and your anger, though rare, is fierce once roused.</source>
        <translation>Vous êtes très têtu, et une fois votre décision prise, il est presque impossible de vous faire changer d’avis. Vous résistez au changement même quand il vous serait utile, et vous préférez ce que vous connaissez à la nouveauté. Vous pouvez être possessif envers les personnes et les choses que vous considérez comme vôtres, et la jalousie peut s’installer. Quand la vie est confortable, vous pouvez devenir paresseux ou complaisant envers vous-même. Votre lenteur peut agacer les autres, et votre colère, bien que rare, est redoutable quand elle éclate.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+183"/>
        <location line="+181"/>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <location line="-363"/>
        <source>Capricorn &amp; Virgo</source>
        <translation>Capricorne et Vierge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Karl Marx, Sigmund Freud, Johannes Brahms, Salvador Dali, Harry S. Truman</source>
        <translation>Karl Marx, Sigmund Freud, Johannes Brahms, Salvador Dalí, Harry S. Truman</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <location line="+99"/>
        <location line="+112"/>
        <source>Fixed</source>
        <translation>fixe</translation>
    </message>
    <message>
        <location line="-330"/>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+150"/>
        <location line="+142"/>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <location line="-291"/>
        <location line="+120"/>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>You are very adjusting in nature, able to fit into almost any company and any situation with ease. You are quick witted, curious and clever, and you love to learn a little about everything.  You are a gifted talker and a lively, entertaining companion, with a fund of stories and jokes for every occasion. You can see both sides of an argument, which makes you a fair and open minded friend. You are youthful in spirit and full of ideas, and you bring energy and fun to the people around you. You adapt quickly when plans change and you enjoy variety, travel and new experiences.  You are good with words and often shine in writing, teaching, sales, journalism or the media. Your charm and sense of humour win you friends easily wherever you go.</source>
        <translation>Vous avez une grande faculté d’adaptation et vous vous sentez à l’aise dans presque toutes les compagnies et toutes les situations. Vous avez l’esprit vif, curieux et intelligent, et vous aimez apprendre un peu de tout. Vous êtes un causeur doué et un compagnon vivant et divertissant, avec une histoire ou une blague pour chaque occasion. Vous savez voir les deux côtés d’une discussion, ce qui fait de vous un ami juste et ouvert d’esprit. Vous avez un esprit jeune et plein d’idées, et vous apportez énergie et gaieté à ceux qui vous entourent. Vous vous adaptez vite quand les projets changent, et vous aimez la variété, les voyages et les expériences nouvelles. Vous maniez bien les mots et brillez souvent dans l’écriture, l’enseignement, la vente, le journalisme ou les médias. Votre charme et votre sens de l’humour vous font facilement des amis partout où vous allez.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are inconsistent in your moods and opinions, and people may find it hard to know which side of you they will meet. You are easily bored and you may jump from one interest to the next without finishing what you started.  You are restless and nervous, unable to sit still or relax for long. You scatter your energies over too many projects at once. Your quick tongue can turn to gossip, and you may stretch the truth to make a tale more amusing.  You can seem superficial, avoiding deep feelings by keeping everything light.</source>
        <translation>Vous êtes changeant dans vos humeurs et vos opinions, et les autres ont parfois du mal à savoir quelle facette de vous ils vont rencontrer. Vous vous ennuyez vite et pouvez passer d’un centre d’intérêt à l’autre sans finir ce que vous avez commencé. Vous êtes agité et nerveux, incapable de rester en place ou de vous détendre longtemps. Vous dispersez votre énergie sur trop de projets à la fois. Votre langue bien pendue peut tourner au commérage, et vous arrangez parfois la vérité pour rendre une histoire plus amusante. Vous pouvez paraître superficiel et fuir les sentiments profonds en prenant tout à la légère.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+113"/>
        <location line="+181"/>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>Aquarius &amp; Libra</source>
        <translation>Verseau et Balance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Marilyn Monroe, John F. Kennedy, Arthur Conan Doyle, Igor Stravinsky, Ralph Waldo Emerson</source>
        <translation>Marilyn Monroe, John F. Kennedy, Arthur Conan Doyle, Igor Stravinsky, Ralph Waldo Emerson</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Agate</source>
        <translation>Agate</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+113"/>
        <location line="+105"/>
        <location line="+109"/>
        <source>Mutable</source>
        <translation>mutable</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+146"/>
        <location line="+148"/>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very sensitive and caring, and you feel the moods of the people around you almost as if they were your own. You are deeply devoted to your home and family, and you work hard to make them safe and comfortable.  You are loyal and protective, and once someone has earned a place in your heart you will stand by them through anything. You have a splendid memory, especially for the people and places you love, and you treasure old photographs, letters and family traditions. You are imaginative and intuitive, often sensing what others need before they ask.  You are a natural nurturer and a good listener, and friends turn to you for comfort and sympathy. You are careful and shrewd with money, you save for a rainy day, and you rarely take foolish risks. Your kindness, tenderness and gentle sense of humour make others feel truly welcome and at home with you.</source>
        <translation>Vous êtes très sensible et attentionné, et vous ressentez les humeurs de votre entourage presque comme si c’étaient les vôtres. Vous êtes profondément attaché à votre foyer et à votre famille, et vous faites tout pour qu’ils soient en sécurité et à l’aise. Vous êtes fidèle et protecteur, et quand quelqu’un a gagné une place dans votre cœur, vous le soutenez quoi qu’il arrive. Vous avez une excellente mémoire, surtout pour les personnes et les lieux que vous aimez, et vous chérissez les vieilles photos, les lettres et les traditions familiales. Vous êtes imaginatif et intuitif, et vous devinez souvent ce dont les autres ont besoin avant qu’ils le demandent. Vous prenez naturellement soin des autres et savez écouter, et vos amis viennent chercher auprès de vous réconfort et compréhension. Vous êtes prudent et avisé avec l’argent, vous mettez de côté pour les mauvais jours et prenez rarement des risques inconsidérés. Votre gentillesse, votre tendresse et votre humour délicat font que les autres se sentent vraiment bienvenus et chez eux avec vous.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You are very moody, and your feelings can change as quickly as the tide. You are easily hurt, and you may take innocent remarks as personal criticism.  When you feel wounded you tend to withdraw into your shell and sulk rather than say what is wrong. You can cling too tightly to the people you love, and you might become possessive or overprotective. You find it hard to let go of the past and may hold on to old grudges for years.  You may be timid and let good chances pass you by. Your worries can grow out of all proportion, and you may use guilt to get your own way.</source>
        <translation>Vous êtes très lunatique, et vos sentiments peuvent changer aussi vite que la marée. Vous êtes facilement blessé et pouvez prendre des remarques innocentes pour des critiques personnelles. Quand vous vous sentez blessé, vous avez tendance à rentrer dans votre coquille et à bouder plutôt qu’à dire ce qui ne va pas. Vous pouvez vous accrocher trop fort aux personnes que vous aimez et devenir possessif ou surprotecteur. Vous avez du mal à tourner la page et pouvez garder de vieilles rancunes pendant des années. Vous êtes parfois timide et laissez passer de belles occasions. Vos inquiétudes peuvent prendre des proportions démesurées, et il vous arrive de jouer sur la culpabilité pour obtenir ce que vous voulez.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces &amp; Scorpio</source>
        <translation>Poissons et Scorpion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nelson Mandela, Princess Diana, Frida Kahlo, Helen Keller, Franz Kafka</source>
        <translation>Nelson Mandela, la princesse Diana, Frida Kahlo, Helen Keller, Franz Kafka</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are leaders and organisers by nature, and people look to you naturally when a firm decision has to be made. You are generous, warm hearted and loyal, and you give freely to all those you love.  You are proud and dignified, and you set yourself high standards.You love drama, colour and excitement, and you have a natural flair for entertaining others. You are creative and expressive, and you shine on any stage, whether in the theatre, the office or the family kitchen. You are confident and courageous, and you face difficulties with your head held high.  You are enthusiastic and cheerful, and your sunny optimism lifts the spirits of everyone around you. You are big hearted and forgiving, and you do not hold grudges once an apology is made. You are protective of the weak and you will defend a friend or a cause to the end.  You enjoy the finer things in life, and you know how to make any occasion special. Your honesty, vitality and sense of fun make you a much loved friend and partner.</source>
        <translation>Vous êtes par nature un meneur et un organisateur, et c’est naturellement vers vous que l’on se tourne quand il faut prendre une décision ferme. Vous êtes généreux, chaleureux et fidèle, et vous donnez sans compter à tous ceux que vous aimez. Vous êtes fier et digne, et vous placez la barre haut pour vous-même. Vous aimez le panache, la couleur et l’animation, et vous avez un talent naturel pour divertir les autres. Vous êtes créatif et expressif, et vous brillez sur toutes les scènes, au théâtre, au bureau comme dans la cuisine familiale. Vous êtes sûr de vous et courageux, et vous affrontez les difficultés la tête haute. Vous êtes enthousiaste et joyeux, et votre optimisme rayonnant remonte le moral de tous ceux qui vous entourent. Vous avez un grand cœur, vous savez pardonner et ne gardez pas rancune une fois les excuses faites. Vous protégez les plus faibles et défendez un ami ou une cause jusqu’au bout. Vous appréciez les belles choses de la vie et savez rendre chaque occasion spéciale. Votre honnêteté, votre vitalité et votre goût pour le plaisir font de vous un ami et un partenaire très aimé.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>You have a violent temper. When your pride is wounded you may roar first and think afterward, saying things you soon regret.  You can be bossy and domineering, expecting others to follow your orders without question. You love praise and attention so much that you may sulk when the spotlight moves to someone else. You can be vain and arrogant, and you sometimes find it hard to admit that you are wrong.  You may be extravagant, spending too much on show and luxury. Your need to be admired can make you easy to flatter and slow to hear honest criticism. You can be intolerant of people who do not share your views, and stubborn when challenged.</source>
        <translation>Vous avez un tempérament violent. Quand votre fierté est blessée, vous pouvez rugir d’abord et réfléchir ensuite, et dire des choses que vous regrettez vite. Vous pouvez être autoritaire et dominateur, et attendre des autres qu’ils suivent vos ordres sans discuter. Vous aimez tant les éloges et l’attention que vous pouvez bouder quand les projecteurs se tournent vers quelqu’un d’autre. Vous pouvez être vaniteux et arrogant, et vous avez parfois du mal à admettre que vous avez tort. Vous pouvez être dépensier et consacrer trop d’argent à l’apparence et au luxe. Votre besoin d’admiration peut vous rendre sensible à la flatterie et sourd aux critiques sincères. Vous pouvez être intolérant envers ceux qui ne partagent pas vos idées, et têtu quand on vous contredit.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>8 &amp; 9</source>
        <translation>8 et 9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Sagittarius</source>
        <translation>Bélier et Sagittaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Napoleon Bonaparte, Neil Armstrong, Barack Obama, Andy Warhol, Coco Chanel, Mick Jagger</source>
        <translation>Napoléon Bonaparte, Neil Armstrong, Barack Obama, Andy Warhol, Coco Chanel, Mick Jagger</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ruby</source>
        <translation>Rubis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very modest and shy, and you would rather let your work speak for itself. You are practical, hard working and reliable, and you pay close attention to every detail.  You have a sharp, logical and analytical mind and you are good at solving problems that puzzle others. You are helpful and kind, and you quietly serve others without seeking praise. You are neat, tidy and well organised, and you keep your home and work in good order. Your honesty and sense of duty make you a trusted friend and colleague.</source>
        <translation>Vous êtes très modeste et réservé, et vous préférez laisser votre travail parler pour vous. Vous êtes pratique, travailleur et fiable, et vous prêtez une grande attention à chaque détail. Vous avez un esprit vif, logique et analytique, et vous savez résoudre les problèmes qui laissent les autres perplexes. Vous êtes serviable et gentil, et vous aidez les autres discrètement sans chercher les compliments. Vous êtes soigné, ordonné et bien organisé, et vous tenez votre maison et votre travail en bon ordre. Votre honnêteté et votre sens du devoir font de vous un ami et un collègue de confiance.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your need for neatness and order can make you fussy and hard to please.  You are very critical, both of yourself and others, and you may nag about little flaws. You worry too much about health and minor details. You may be too reserved to show your feelings. Your high standards can make you a perfectionist who is never satisfied.</source>
        <translation>Votre besoin de propreté et d’ordre peut vous rendre tatillon et difficile à contenter. Vous êtes très critique, envers vous-même comme envers les autres, et vous pouvez revenir sans cesse sur de petits défauts. Vous vous inquiétez trop de votre santé et des détails sans importance. Vous êtes peut-être trop réservé pour montrer vos sentiments. Vos exigences élevées peuvent faire de vous un perfectionniste jamais satisfait.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3 &amp; 5</source>
        <translation>3 et 5</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Capricorn &amp; Taurus</source>
        <translation>Capricorne et Taureau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mother Teresa, Michael Jackson, Leo Tolstoy, Agatha Christie, Antonin Dvorak</source>
        <translation>Mère Teresa, Michael Jackson, Léon Tolstoï, Agatha Christie, Antonín Dvořák</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are highly diplomatic and tactful, and you always look for a peaceful way to settle a disagreement. You are charming, courteous and sociable, and people enjoy your company.  You have a strong sense of justice and fair play, and you will stand up for anyone who is treated unfairly. You love beauty and harmony in all its forms, and you have a refined taste in art, music, fashion and design. You are romantic and affectionate, and you give your best in close partnerships.  You are a good listener who can see every side of a question before giving a view. You are easygoing and gracious, and make guests feel welcome. Your gentle, cooperative nature helps you bring people together and build lasting friendships.</source>
        <translation>Vous êtes très diplomate et plein de tact, et vous cherchez toujours une façon pacifique de régler un désaccord. Vous êtes charmant, courtois et sociable, et l’on apprécie votre compagnie. Vous avez un sens aigu de la justice et du fair-play, et vous prenez la défense de quiconque est traité injustement. Vous aimez la beauté et l’harmonie sous toutes leurs formes, et vous avez un goût raffiné pour l’art, la musique, la mode et le design. Vous êtes romantique et affectueux, et vous donnez le meilleur de vous-même dans la vie de couple. Vous savez écouter et examinez chaque aspect d’une question avant de donner votre avis. Vous êtes facile à vivre et aimable, et vos invités se sentent les bienvenus. Votre nature douce et coopérative vous aide à rapprocher les gens et à nouer des amitiés durables.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You cannot take make decisions easily, and you may weigh every option until the chance slips away.  You hate conflict so much that you might agree with others just to keep the peace. You are easily swayed by other people&apos;s views. You may be vain about your appearance, and self-indulgent when life is easy. Your wish to please everyone can leave you seeming shallow.</source>
        <translation>Vous avez du mal à prendre des décisions, et vous pouvez peser chaque option jusqu’à laisser passer l’occasion. Vous détestez tant les conflits que vous pouvez donner raison aux autres juste pour avoir la paix. Vous vous laissez facilement influencer par l’avis des autres. Vous pouvez être coquet à l’excès et complaisant envers vous-même quand la vie est facile. Votre désir de plaire à tout le monde peut vous faire paraître superficiel.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>6 &amp; 9</source>
        <translation>6 et 9</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquarius and Gemini</source>
        <translation>Verseau et Gémeaux</translation>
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
        <translation>Scorpion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pluto and Mars</source>
        <translation>Pluton et Mars</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are intense and passionate, and you put your whole heart into everything you do. You are determined and strong willed, and once you set a goal you pursue it with great patience.  You are perceptive and intuitive, and you can see through pretence and uncover hidden truths. You are loyal and devoted to the few people you truly trust, and you will protect them fiercely. You are brave and resourceful in any crisis, and you often find strength where others see none.  You are able to keep secrets safely and you always respect the privacy of others. You have a powerful ability to transform yourself and start again after a loss. Your magnetic presence and great depth of feeling draw others to you.</source>
        <translation>Vous êtes intense et passionné, et vous mettez tout votre cœur dans tout ce que vous faites. Vous êtes déterminé et volontaire, et une fois un objectif fixé, vous le poursuivez avec une grande patience. Vous êtes perspicace et intuitif, et vous savez percer les faux-semblants et découvrir les vérités cachées. Vous êtes fidèle et dévoué aux quelques personnes en qui vous avez vraiment confiance, et vous les protégez farouchement. Vous êtes courageux et plein de ressources dans toutes les crises, et vous trouvez souvent de la force là où les autres n’en voient aucune. Vous savez garder un secret et respectez toujours la vie privée des autres. Vous avez une grande capacité à vous transformer et à repartir de zéro après une perte. Votre présence magnétique et la profondeur de vos sentiments attirent les autres vers vous.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your bluntness may hurt friends, and you often speak with a sting that is hard to forget.  You can be jealous and possessive, and you may find it hard to trust even those closest to you. You are secretive and you may hide your true feelings behind a cool mask. When you are hurt you can be vengeful, and you rarely forget or forgive a wrong done to you.  You may become obsessive and stubborn, refusing to let go of a plan or a feeling. Your need for control can make you cold, suspicious and manipulative.</source>
        <translation>Votre franc-parler peut blesser vos amis, et vos paroles ont souvent un dard difficile à oublier. Vous pouvez être jaloux et possessif, et vous avez parfois du mal à faire confiance même à vos proches. Vous êtes secret et cachez volontiers vos vrais sentiments derrière un masque de froideur. Quand on vous blesse, vous pouvez être rancunier, et vous oubliez ou pardonnez rarement un tort qu’on vous a fait. Vous pouvez devenir obsessionnel et obstiné, et refuser de renoncer à un projet ou à un sentiment. Votre besoin de tout contrôler peut vous rendre froid, méfiant et manipulateur.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>2 &amp; 4</source>
        <translation>2 et 4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burgundy and Black</source>
        <translation>Bordeaux et noir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancer &amp; Pisces</source>
        <translation>Cancer et Poissons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pablo Picasso, Marie Curie, Bill Gates, Theodore Roosevelt, Jawaharlal Nehru</source>
        <translation>Pablo Picasso, Marie Curie, Bill Gates, Theodore Roosevelt, Jawaharlal Nehru</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topaz</source>
        <translation>Topaze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are a happy go lucky person with a bright outlook on life, and you believe that things will turn out well in the end. You are honest, open and straightforward, and you always say exactly what you mean.  You love freedom, travel and adventure, and you are always eager to explore new places, ideas and cultures. You are generous and good natured, and you are quick to help anyone who is in need. You have a lively sense of humour and you can find something to laugh about in almost any situation.  You are curious and philosophical, and you enjoy long conversations about religion, law, education and the meaning of life. You are enthusiastic and optimistic, and your cheerful, adventurous spirit inspires others to aim high. You are broad minded and tolerant of people whose views differ from your own. Your friendly and carefree charm makes you popular wherever you go.</source>
        <translation>Vous êtes d’un naturel insouciant et optimiste, et vous croyez que tout finira par s’arranger. Vous êtes honnête, ouvert et direct, et vous dites toujours exactement ce que vous pensez. Vous aimez la liberté, les voyages et l’aventure, et vous êtes toujours impatient de découvrir de nouveaux lieux, de nouvelles idées et de nouvelles cultures. Vous êtes généreux et bienveillant, et vous êtes prompt à aider quiconque est dans le besoin. Vous avez un vif sens de l’humour et trouvez matière à rire dans presque toutes les situations. Vous êtes curieux et philosophe, et vous aimez les longues conversations sur la religion, le droit, l’éducation et le sens de la vie. Vous êtes enthousiaste et optimiste, et votre esprit joyeux et aventureux pousse les autres à viser haut. Vous êtes ouvert d’esprit et tolérant envers ceux dont les opinions diffèrent des vôtres. Votre charme amical et insouciant vous rend populaire partout où vous allez.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You may be too outspoken, and your blunt honesty can hurt people without your meaning to.  You are restless and impatient, and you might promise more than you deliver. You dislike routine and responsibility, and you may run from commitment. You can be careless with money and tactless in public.  Your love of risk may lead you to gamble on luck rather than plan for the future.</source>
        <translation>Vous êtes peut-être trop franc, et votre honnêteté sans détour peut blesser les gens sans que vous le vouliez. Vous êtes agité et impatient, et vous pouvez promettre plus que vous ne tenez. Vous n’aimez ni la routine ni les responsabilités, et vous pouvez fuir l’engagement. Vous pouvez être négligent avec l’argent et manquer de tact en public. Votre goût du risque peut vous pousser à miser sur la chance plutôt qu’à préparer l’avenir.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>5 &amp; 7</source>
        <translation>5 et 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Leo</source>
        <translation>Bélier et Lion</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</source>
        <translation>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are people with great ambition and determination, and you set your sights on long term goals. You are disciplined, patient and hard working, and you are willing to climb slowly and steadily toward success.  You are practical, sensible and responsible, and others rely on you to get things done properly. You have a dry and witty sense of humour that often surprises those who think you are serious. You are loyal and dependable, and you take your duties to family and friends very seriously.  You are careful with money and good at planning for the future. You respect tradition and experience, and you learn from the wisdom of those who came before you. Your quiet strength and self control carry you safely through hard times.</source>
        <translation>Vous êtes une personne de grande ambition et de grande détermination, et vous visez des objectifs à long terme. Vous êtes discipliné, patient et travailleur, et vous êtes prêt à gravir lentement mais sûrement les marches du succès. Vous êtes pratique, raisonnable et responsable, et les autres comptent sur vous pour que les choses soient bien faites. Vous avez un humour pince-sans-rire qui surprend souvent ceux qui vous croient sérieux. Vous êtes fidèle et fiable, et vous prenez très au sérieux vos devoirs envers votre famille et vos amis. Vous êtes prudent avec l’argent et savez bien préparer l’avenir. Vous respectez la tradition et l’expérience, et vous apprenez de la sagesse de ceux qui vous ont précédé. Votre force tranquille et votre maîtrise de vous-même vous font traverser sans dommage les moments difficiles.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You are very rigid in your views, and you can be slow to welcome new ideas or different ways of doing things.  You may be pessimistic, expecting the worst and seeing problems before possibilities. You can be cold and aloof, hiding your feelings behind a wall of reserve. You may put work ahead of family and friends, and forget to relax and enjoy yourself. You can be stubborn and overly concerned with status, money and what others think of you.  Your ambition may make you ruthless or miserly, and you can be unforgiving of any weakness in others.</source>
        <translation>Vous êtes très rigide dans vos opinions, et vous pouvez tarder à accueillir des idées nouvelles ou d’autres façons de faire. Vous êtes peut-être pessimiste, vous attendez le pire et voyez les problèmes avant les possibilités. Vous pouvez être froid et distant, et cacher vos sentiments derrière un mur de réserve. Vous faites peut-être passer le travail avant votre famille et vos amis, et vous oubliez de vous détendre et de profiter de la vie. Vous pouvez être têtu et trop soucieux du statut, de l’argent et de ce que les autres pensent de vous. Votre ambition peut vous rendre impitoyable ou avare, et vous pouvez être intransigeant envers les faiblesses des autres.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>8, 2</source>
        <translation>8 et 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <location line="+33"/>
        <source>Taurus &amp; Virgo</source>
        <translation>Taureau et Vierge</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Benjamin Franklin, Louis Pasteur, David Bowie, Mao Zedong</source>
        <translation>Isaac Newton, Martin Luther King Jr., Elvis Presley, Benjamin Franklin, Louis Pasteur, David Bowie, Mao Zedong</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Garnet</source>
        <translation>Grenat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uranus and Saturn</source>
        <translation>Uranus et Saturne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are magnetic in nature, and people are drawn to your original mind and friendly manner. You are independent and inventive, and you enjoy finding new and better ways of doing things.  You welcome change and progress with open arms. You are humanitarian at heart, and you care very deeply about fairness, freedom and the welfare of the wider world. You are intelligent and open minded, and you can talk with people from every walk of life. You are loyal to your friends and to the causes you believe in.  You are tolerant of others&apos; differences and you never judge people by appearances. You think far ahead of your time, and your ideas often inspire those around you. Your honesty, idealism and unconventional spirit make you a true and valued friend.</source>
        <translation>Vous avez une nature magnétique, et les gens sont attirés par votre esprit original et votre manière amicale. Vous êtes indépendant et inventif, et vous aimez trouver des façons nouvelles et meilleures de faire les choses. Vous accueillez le changement et le progrès à bras ouverts. Vous êtes humaniste dans l’âme, et la justice, la liberté et le bien-être du monde entier vous tiennent profondément à cœur. Vous êtes intelligent et ouvert d’esprit, et vous savez parler avec des gens de tous horizons. Vous êtes fidèle à vos amis et aux causes auxquelles vous croyez. Vous êtes tolérant envers les différences des autres et ne jugez jamais les gens sur les apparences. Vous pensez bien en avance sur votre temps, et vos idées inspirent souvent votre entourage. Votre honnêteté, votre idéalisme et votre esprit non conformiste font de vous un ami sincère et précieux.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You do not make friends easily on a deep level, and you may keep even those closest to you at a distance.  You can be detached and unemotional, preferring ideas to feelings. You are stubborn in your opinions and you may refuse to listen once your mind is made up. You can be unpredictable and rebellious, breaking rules simply to prove that you can. You may seem aloof or cold to those who want warmth and reassurance.  You dislike being told what to do, and you can be contrary and tactless. Your love of freedom may make you avoid commitment and responsibility. At times you can be eccentric, and your odd habits may puzzle the people who love you most.</source>
        <translation>Vous ne vous liez pas facilement en profondeur, et vous pouvez tenir à distance même vos proches. Vous pouvez être détaché et peu démonstratif, et vous préférez les idées aux sentiments. Vous êtes obstiné dans vos opinions et pouvez refuser d’écouter une fois votre décision prise. Vous pouvez être imprévisible et rebelle, et enfreindre les règles simplement pour prouver que vous en êtes capable. Vous pouvez paraître distant ou froid à ceux qui recherchent chaleur et réconfort. Vous n’aimez pas qu’on vous dise quoi faire, et vous pouvez être contrariant et manquer de tact. Votre amour de la liberté peut vous faire fuir l’engagement et les responsabilités. Vous êtes parfois excentrique, et vos habitudes étranges peuvent déconcerter ceux qui vous aiment le plus.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1, 7</source>
        <translation>1 et 7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Charles Dickens, Bob Marley</source>
        <translation>Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Charles Dickens, Bob Marley</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neptune and Jupiter</source>
        <translation>Neptune et Jupiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very adjusting, friendly and easy to get along with, and you accept people just as they are. You are compassionate and kind, and you feel deeply for anyone who is suffering.  You are imaginative and artistic, and you often have a gift for music, poetry, painting or dance. You are intuitive and sensitive, and you can pick up on feelings that others miss. You are generous and selfless, and you will give your time and help without expecting anything in return.  You are gentle and romantic, and you bring tenderness to every relationship. You have a rich inner world and a spiritual outlook on life. Your patience and understanding make you a trusted friend and confidant.</source>
        <translation>Vous avez une grande faculté d’adaptation, vous êtes aimable et facile à vivre, et vous acceptez les gens tels qu’ils sont. Vous êtes compatissant et bon, et vous ressentez profondément la peine de ceux qui souffrent. Vous êtes imaginatif et artiste, et vous avez souvent un don pour la musique, la poésie, la peinture ou la danse. Vous êtes intuitif et sensible, et vous percevez des sentiments qui échappent aux autres. Vous êtes généreux et désintéressé, et vous donnez votre temps et votre aide sans rien attendre en retour. Vous êtes doux et romantique, et vous apportez de la tendresse dans chaque relation. Vous avez une riche vie intérieure et une vision spirituelle de l’existence. Votre patience et votre compréhension font de vous un ami et un confident de confiance.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You want people to sympathize with you, and you may play the victim when life gets hard.  You can be indecisive and easily led, and you may drift without a clear direction. You tend to escape from harsh reality into daydreams and fantasies. You are over sensitive and easily hurt, and you may be too trusting of people who take advantage of you.  Your lack of discipline can leave plans unfinished and bills unpaid.</source>
        <translation>Vous voulez que les autres vous plaignent, et vous pouvez jouer les victimes quand la vie devient difficile. Vous pouvez être indécis et influençable, et vous laisser dériver sans direction claire. Vous avez tendance à fuir la dure réalité dans les rêveries et les chimères. Vous êtes hypersensible et facilement blessé, et vous faites parfois trop confiance à des gens qui profitent de vous. Votre manque de discipline peut laisser des projets inachevés et des factures impayées.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>2, 6</source>
        <translation>2 et 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sea green</source>
        <translation>Vert d’eau</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Albert Einstein, George Washington, Michelangelo Buonarroti, Frederic Chopin, Maurice Ravel</source>
        <translation>Albert Einstein, George Washington, Michel-Ange, Frédéric Chopin, Maurice Ravel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquamarine</source>
        <translation>Aigue-marine</translation>
    </message>
</context>
<context>
    <name>SignDetailsWindow</name>
    <message>
        <location filename="../src/ui/details/SignDetailsWindow.cpp" line="+38"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>Une activité à domicile : créez votre entreprise en ligne et gagnez de l’argent. Proposez ce logiciel à vos couleurs. Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>Mettez ce logiciel aux couleurs de votre site : plus de fidélité et plus de visites. Indiquez ici le nom et le lien de votre site. Détails dans « Aide ». Cliquez ici pour en savoir plus sur le co-marquage.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation>%1. Cliquez ici pour visiter %2 maintenant</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Date of Birth</source>
        <translation>Votre date de naissance</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your Zodiac Sign</source>
        <translation>Votre signe du zodiaque</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your Star Sign </source>
        <translation>Votre signe</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ruling Planet</source>
        <translation>Planète maîtresse</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Positive Traits</source>
        <translation>Qualités</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Negative Traits</source>
        <translation>Défauts</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Number</source>
        <translation>Nombre porte-bonheur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Color</source>
        <translation>Couleur porte-bonheur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Day</source>
        <translation>Jour porte-bonheur</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compatibility</source>
        <translation>Compatibilité</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>Personnalités nées sous ce signe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>BirthStone</source>
        <translation>Pierre de naissance</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quality</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+60"/>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+64"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+60"/>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Online Help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money &amp;Online</source>
        <translation>Gagner de l’argent en &amp;ligne</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1/%2/%3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mr. </source>
        <translation>M. </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ms. </source>
        <translation>Mme </translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <location filename="../src/ui/support/SupportWindow.cpp" line="+38"/>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Email Address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Friend&apos;s Name</source>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Friend&apos;s Email Address</source>
        <translation>Adresse e-mail de votre ami</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir deux adresses e-mail différentes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Email</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre ami.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Veuillez saisir l’adresse e-mail de votre ami.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>Cliquez ici pour visiter %1 maintenant</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Refer A Friend</source>
        <translation>Recommander à un ami</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>Recommander &amp;maintenant</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Download Our Other Programs</source>
        <translation>Téléchargez nos programmes</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1 you will find a whole catalogue of programs for astrology, psychic readings, tarot, numerology and the occult, from the makers of Solvane. Many of them are free. Download them today and let them open new doors for you. New programs are added all the time, so come back often.</source>
        <translation>Sur %1, vous trouverez tout un catalogue de programmes d’astrologie, de voyance, de tarot, de numérologie et d’ésotérisme, créés par les auteurs de Solvane. Beaucoup sont gratuits. Téléchargez-les dès aujourd’hui et laissez-les vous ouvrir de nouvelles portes. De nouveaux programmes arrivent sans cesse : revenez souvent.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Visit Our Software Catalogue Now</source>
        <translation>Découvrir notre catalogue</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Our programs exist only through your support. The best way to support us is to visit the %1 forum regularly and take part in its discussions.</source>
        <translation>Nos programmes n’existent que grâce à votre soutien. La meilleure façon de nous soutenir est de visiter régulièrement le forum de %1 et de participer à ses discussions.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please visit the %1 forum regularly and take part in its discussions. We cannot maintain our programs without your visits.</source>
        <translation>Visitez régulièrement le forum de %1 et participez à ses discussions. Sans vos visites, nous ne pouvons pas faire vivre nos programmes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 forum is a free discussion forum for all things mystic. Every visit you pay it helps us maintain this program.</source>
        <translation>Le forum de %1 est un forum de discussion gratuit consacré à tout ce qui touche au mystère. Chacune de vos visites nous aide à faire vivre ce programme.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 forum needs your help. Visit it regularly so that we can make more programs for you.</source>
        <translation>Le forum de %1 a besoin de vous. Visitez-le régulièrement pour que nous puissions créer d’autres programmes pour vous.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>Une adresse e-mail ne peut pas contenir d’espace.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/app/UpdateReminder.cpp" line="+45"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.<byte value="xd"/>Voulez-vous rechercher une mise à jour ?</translation>
    </message>
</context>
<context>
    <name>VendorSite</name>
    <message>
        <location filename="../src/web/VendorSite.cpp" line="+21"/>
        <source>The Web&apos;s Most Popular Discussion Forum</source>
        <translation>Le forum de discussion le plus populaire du Web</translation>
    </message>
</context>
</TS>
