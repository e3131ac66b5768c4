<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutBox</name>
    <message>
        <location filename="../src/ui/about/AboutBox.cpp" line="+53"/>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Solvane is sun sign interpretation software. This program finds out your sun sign and gives a detailed report of characteristics and features of your sign. This helps you understand your positive and negative traits, thus helping you improve your personality.</source>
        <translation>برنامج Solvane لتفسير البرج الشمسي. يحدّد هذا البرنامج برجك الشمسي ويقدّم لك تقريرًا مفصّلًا عن خصائص برجك وصفاته. يساعدك ذلك على فهم صفاتك الإيجابية والسلبية، فتتمكّن من تطوير شخصيتك.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Click here for more details</source>
        <translation>انقر هنا لمزيد من التفاصيل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>فرصة عمل من المنزل: أطلق مشروعك الخاص على الإنترنت واربح المال عبر الإنترنت. احصل على هذا البرنامج بعلامة موقعك التجارية بالكامل.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Click here to visit %1</source>
        <translation>انقر هنا لزيارة %1</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <location filename="../src/app/Application.cpp" line="+25"/>
        <source>Application is already running</source>
        <translation>البرنامج قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>Solvane is running but does not answer, so these readings could not be handed to it:

%1</source>
        <translation>يعمل Solvane لكنه لا يستجيب، لذلك تعذّر تسليمه هذه القراءات:

%1</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <location filename="../src/ui/datepicker/DatePicker.cpp" line="+27"/>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
</context>
<context>
    <name>EntryWindow</name>
    <message>
        <location filename="../src/ui/entry/EntryWindow.cpp" line="+79"/>
        <location line="+70"/>
        <source>Birth Day</source>
        <translation>الميلاد</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>انقر هنا لزيارة %1 الآن</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;فتح قراءة محفوظة</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Your Details Please</source>
        <translation>بياناتك من فضلك</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Date</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Proceed</source>
        <translation>&amp;متابعة</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Please Enter Your Name</source>
        <translation>من فضلك أدخل اسمك.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please Specify Your Sex</source>
        <translation>من فضلك حدّد جنسك.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>من فضلك اختر تاريخًا صحيحًا.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>من فضلك اختر تاريخًا صحيحًا.</translation>
    </message>
</context>
<context>
    <name>MonthNames</name>
    <message>
        <location filename="../src/core/DateListTexts.cpp" line="+9"/>
        <source>January</source>
        <translation>يناير</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>مارس</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>ديسمبر</translation>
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
        <translation>الملف %1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
</context>
<context>
    <name>ReadingFile</name>
    <message>
        <location line="+13"/>
        <source>name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>sex</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The reading could not be opened from %1.

%2</source>
        <translation>تعذّر فتح القراءة من %1.

%2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The reading could not be saved to %1.

%2</source>
        <translation>تعذّر حفظ القراءة في %1.

%2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The reading cannot be saved: its %1 holds characters that a reading file cannot store.</source>
        <translation>لا يمكن حفظ القراءة: حقل «%1» يحتوي على أحرف لا يمكن لملف القراءة تخزينها.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Save Your Zodiac Signs Result ....</source>
        <translation>حفظ قراءة برجك…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rich Text Format (*.zod)</source>
        <translation>Rich Text Format (*.zod)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Select the source file</source>
        <translation>اختر ملف القراءة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solvane (*.zod)</source>
        <translation>Solvane (*.zod)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please Check The File.</source>
        <translation>من فضلك تحقّق من الملف.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>It is a folder, not a file.</source>
        <translation>هذا مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>It is not a regular file.</source>
        <translation>هذا ليس ملفًا عاديًا.</translation>
    </message>
</context>
<context>
    <name>ReportComposer</name>
    <message>
        <location filename="../src/report/ReportComposer.cpp" line="+41"/>
        <source>Name: </source>
        <translation>الاسم: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth: </source>
        <translation>تاريخ الميلاد: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 %2, %3</source>
        <translation>%2 %1 %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Element: </source>
        <translation>العنصر: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ruling Planet: </source>
        <translation>الكوكب الحاكم: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Positive Traits: </source>
        <translation>الصفات الإيجابية: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Negative Traits: </source>
        <translation>الصفات السلبية: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Number: </source>
        <translation>رقم الحظ: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Color: </source>
        <translation>لون الحظ: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lucky Day: </source>
        <translation>يوم الحظ: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compatibility: </source>
        <translation>التوافق: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Famous Personalities Born Under this Sign: </source>
        <translation>مشاهير وُلدوا تحت هذا البرج: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Stone: </source>
        <translation>حجر الميلاد: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quality: </source>
        <translation>النمط: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Report Generated By %1</source>
        <translation>أُنشئ التقرير بواسطة %1</translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <location filename="../src/report/ReportPrinting.cpp" line="+18"/>
        <source>Solvane reading</source>
        <translation>قراءة Solvane</translation>
    </message>
</context>
<context>
    <name>ReportWindow</name>
    <message>
        <location filename="../src/ui/report/ReportWindow.cpp" line="+46"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>انقر هنا لزيارة %1 الآن</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>فرصة عمل من المنزل: أطلق مشروعك الخاص على الإنترنت واربح المال عبر الإنترنت. احصل على هذا البرنامج بعلامة موقعك التجارية بالكامل. انقر هنا لمزيد من التفاصيل.</translation>
    </message>
</context>
<context>
    <name>SignCatalogue</name>
    <message>
        <location filename="../src/core/SignCatalogueData.cpp" line="+12"/>
        <source>Aries</source>
        <translation>الحمل</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+148"/>
        <location line="+143"/>
        <source>Fire</source>
        <translation>النار</translation>
    </message>
    <message>
        <location line="-290"/>
        <source>Mars</source>
        <translation>المريخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You may be pioneers at heart, the first to step forward whenever something new needs to be tried.  You are energetic, brave and full of enthusiasm, and you meet every challenge head on without waiting to be asked. You are honest and direct, and people always know where they stand with you. Your confidence is contagious, so others often follow your lead without knowing why.  You act quickly and decisively, and you rarely let fear or doubt hold you back for long. You love competition and you enjoy testing your strength against others. You are generous with your time and warm with your friends, and you forgive quickly once a quarrel is over. Your optimism helps you recover from setbacks and start again with fresh energy.</source>
        <translation>ربما تحمل روح الرائد، فتكون أول من يتقدّم كلما احتاج أمر جديد إلى التجربة. أنت مفعم بالطاقة وشجاع ومليء بالحماس، وتواجه كل تحدٍّ وجهًا لوجه دون أن تنتظر من يطلب منك ذلك. أنت صادق وصريح، ويعرف الناس دائمًا موقفهم منك. ثقتك بنفسك معدية، لذلك كثيرًا ما يتبعك الآخرون دون أن يعرفوا السبب. تتصرّف بسرعة وحزم، ونادرًا ما تدع الخوف أو الشك يعيقك طويلًا. تحب المنافسة وتستمتع باختبار قوتك أمام الآخرين. أنت كريم بوقتك ودافئ مع أصدقائك، وتسامح سريعًا بعد انتهاء الخلاف. يساعدك تفاؤلك على النهوض بعد العثرات والبدء من جديد بطاقة متجددة.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You may be arrogant sometimes, assuming that your way is the only way worth trying. You are impatient and you dislike waiting for others to catch up, which can make you seem pushy or rude.  You often act before you think, and your impulsive choices can lead you into trouble that a little planning would have avoided. Your temper flares quickly, and although it cools just as fast, the words spoken in anger may linger with others. You are selfish when you want something badly.  You tend to lose interest once the excitement of a new project fades, leaving tasks unfinished for someone else to complete.</source>
        <translation>قد تكون متعجرفًا أحيانًا، فتظن أن طريقتك هي الوحيدة التي تستحق التجربة. أنت قليل الصبر ولا تحب انتظار الآخرين حتى يلحقوا بك، مما قد يجعلك تبدو متسلّطًا أو فظًّا. كثيرًا ما تتصرّف قبل أن تفكّر، وقد توقعك اختياراتك المندفعة في متاعب كان قليل من التخطيط كفيلًا بتجنّبها. يشتعل غضبك بسرعة، ومع أنه يهدأ بالسرعة نفسها، فإن الكلمات التي تقال في لحظة الغضب قد تبقى عالقة في نفوس الآخرين. تصبح أنانيًا حين تريد شيئًا بشدة. تميل إلى فقدان الاهتمام حين تخبو حماسة مشروع جديد، فتترك المهام ناقصة ليكملها غيرك.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Red</source>
        <translation>الأحمر</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+254"/>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <location line="-253"/>
        <source>Leo &amp; Sagittarius</source>
        <translation>الأسد والقوس</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leonardo da Vinci, Charlie Chaplin, Vincent van Gogh, Johann Sebastian Bach, Elton John</source>
        <translation>ليوناردو دا فينشي، تشارلي تشابلن، فنسنت فان غوخ، يوهان سباستيان باخ، إلتون جون</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Diamond</source>
        <translation>الألماس</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+111"/>
        <location line="+107"/>
        <location line="+109"/>
        <source>Cardinal</source>
        <translation>منقلب</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Taurus</source>
        <translation>الثور</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+155"/>
        <location line="+135"/>
        <source>Earth</source>
        <translation>التراب</translation>
    </message>
    <message>
        <location line="-289"/>
        <location line="+185"/>
        <source>Venus</source>
        <translation>الزهرة</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>You are patient and enduring, willing to work steadily toward any goal long after others have given up. You are reliable and practical, and the people around you know they can count on your word.  You value comfort and beauty, and you have a fine appreciation of good food, music, art and nature. You are loyal and affectionate with those you love, and your friendships tend to last a lifetime. You stay calm under pressure and rarely lose your composure, which makes you a steadying presence in any group.  You are careful with money and very good at building security for yourself and your family. Once you commit to something you see it through to the end. Your gentle, warm, generous and down to earth manner puts people at ease and earns their trust.</source>
        <translation>أنت صبور وقوي الاحتمال، مستعد للعمل بثبات نحو أي هدف حتى بعد أن يستسلم الآخرون بوقت طويل. أنت جدير بالثقة وعملي، ويعرف من حولك أنهم يستطيعون الاعتماد على كلمتك. تقدّر الراحة والجمال، ولديك ذوق رفيع في الطعام الجيد والموسيقى والفن والطبيعة. أنت وفيّ وحنون مع من تحب، وتدوم صداقاتك في الغالب مدى الحياة. تبقى هادئًا تحت الضغط ونادرًا ما تفقد رباطة جأشك، مما يجعلك مصدر استقرار في أي جماعة. أنت حريص في المال وبارع في بناء الأمان لنفسك ولعائلتك. حين تلتزم بأمر ما تمضي فيه حتى النهاية. أسلوبك اللطيف الدافئ الكريم والبسيط يريح الناس ويكسب ثقتهم.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are very stubborn, and once your mind is made up it is almost impossible to shift it. You resist change even when it would help you, preferring the familiar to the new.  You can be possessive of the people and things you own, and jealousy can creep in. You may be lazy or self-indulgent when life is comfortable. Your slow pace can frustrate others, and your anger, though rare, is fierce once roused.</source>
        <translation>أنت عنيد جدًا، وحين تتخذ قرارك يكاد يكون من المستحيل أن تغيّره. تقاوم التغيير حتى حين يفيدك، وتفضّل المألوف على الجديد. قد تكون متملّكًا تجاه الناس والأشياء التي تعدّها لك، وقد تتسلّل الغيرة إلى قلبك. وقد تميل إلى الكسل أو الإفراط في تدليل نفسك حين تكون الحياة مريحة. قد يضايق بطؤك الآخرين، وغضبك، وإن كان نادرًا، شديد حين يثور.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Green</source>
        <translation>الأخضر</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+183"/>
        <location line="+181"/>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <location line="-363"/>
        <source>Capricorn &amp; Virgo</source>
        <translation>الجدي والعذراء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Karl Marx, Sigmund Freud, Johannes Brahms, Salvador Dali, Harry S. Truman</source>
        <translation>كارل ماركس، سيغموند فرويد، يوهانس برامز، سلفادور دالي، هاري ترومان</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Emerald</source>
        <translation>الزمرد</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+120"/>
        <location line="+99"/>
        <location line="+112"/>
        <source>Fixed</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <location line="-330"/>
        <source>Gemini</source>
        <translation>الجوزاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+150"/>
        <location line="+142"/>
        <source>Air</source>
        <translation>الهواء</translation>
    </message>
    <message>
        <location line="-291"/>
        <location line="+120"/>
        <source>Mercury</source>
        <translation>عطارد</translation>
    </message>
    <message>
        <location line="-119"/>
        <source>You are very adjusting in nature, able to fit into almost any company and any situation with ease. You are quick witted, curious and clever, and you love to learn a little about everything.  You are a gifted talker and a lively, entertaining companion, with a fund of stories and jokes for every occasion. You can see both sides of an argument, which makes you a fair and open minded friend. You are youthful in spirit and full of ideas, and you bring energy and fun to the people around you. You adapt quickly when plans change and you enjoy variety, travel and new experiences.  You are good with words and often shine in writing, teaching, sales, journalism or the media. Your charm and sense of humour win you friends easily wherever you go.</source>
        <translation>أنت سريع التكيّف جدًا، وتنسجم بسهولة مع أي صحبة وأي موقف تقريبًا. أنت حاضر البديهة وفضولي وذكي، وتحب أن تعرف قليلًا عن كل شيء. أنت محدّث موهوب ورفيق حيوي ممتع، لديك حكاية أو نكتة لكل مناسبة. ترى وجهي أي نقاش، مما يجعلك صديقًا منصفًا ومنفتح العقل. روحك شابة ومليئة بالأفكار، وتضفي الحيوية والمرح على من حولك. تتأقلم بسرعة حين تتغيّر الخطط، وتحب التنوّع والسفر والتجارب الجديدة. تجيد استخدام الكلمات وكثيرًا ما تتألّق في الكتابة والتعليم والمبيعات والصحافة والإعلام. يكسبك سحرك وروح الدعابة لديك الأصدقاء بسهولة أينما ذهبت.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You are inconsistent in your moods and opinions, and people may find it hard to know which side of you they will meet. You are easily bored and you may jump from one interest to the next without finishing what you started.  You are restless and nervous, unable to sit still or relax for long. You scatter your energies over too many projects at once. Your quick tongue can turn to gossip, and you may stretch the truth to make a tale more amusing.  You can seem superficial, avoiding deep feelings by keeping everything light.</source>
        <translation>أنت متقلّب في مزاجك وآرائك، وقد يصعب على الناس أن يعرفوا أي وجه منك سيلقون. تملّ بسرعة وقد تقفز من اهتمام إلى آخر دون أن تكمل ما بدأته. أنت قلق وعصبي، لا تستطيع الجلوس بهدوء أو الاسترخاء طويلًا. تشتّت طاقتك على مشاريع كثيرة في وقت واحد. قد ينزلق لسانك السريع إلى النميمة، وقد تبالغ في الحقيقة لتجعل القصة أكثر طرافة. قد تبدو سطحيًا، فتتجنّب المشاعر العميقة بأن تأخذ كل شيء ببساطة.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Yellow</source>
        <translation>الأصفر</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+113"/>
        <location line="+181"/>
        <source>Wednesday</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>Aquarius &amp; Libra</source>
        <translation>الدلو والميزان</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Marilyn Monroe, John F. Kennedy, Arthur Conan Doyle, Igor Stravinsky, Ralph Waldo Emerson</source>
        <translation>مارلين مونرو، جون كينيدي، آرثر كونان دويل، إيغور سترافينسكي، رالف والدو إمرسون</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Agate</source>
        <translation>العقيق</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+113"/>
        <location line="+105"/>
        <location line="+109"/>
        <source>Mutable</source>
        <translation>متغيّر</translation>
    </message>
    <message>
        <location line="-326"/>
        <source>Cancer</source>
        <translation>السرطان</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+146"/>
        <location line="+148"/>
        <source>Water</source>
        <translation>الماء</translation>
    </message>
    <message>
        <location line="-293"/>
        <source>The Moon</source>
        <translation>القمر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very sensitive and caring, and you feel the moods of the people around you almost as if they were your own. You are deeply devoted to your home and family, and you work hard to make them safe and comfortable.  You are loyal and protective, and once someone has earned a place in your heart you will stand by them through anything. You have a splendid memory, especially for the people and places you love, and you treasure old photographs, letters and family traditions. You are imaginative and intuitive, often sensing what others need before they ask.  You are a natural nurturer and a good listener, and friends turn to you for comfort and sympathy. You are careful and shrewd with money, you save for a rainy day, and you rarely take foolish risks. Your kindness, tenderness and gentle sense of humour make others feel truly welcome and at home with you.</source>
        <translation>أنت شديد الحساسية والاهتمام بالآخرين، وتشعر بمزاج من حولك كأنه مزاجك. أنت متعلّق جدًا ببيتك وعائلتك، وتعمل بجد لتوفّر لهم الأمان والراحة. أنت وفيّ وحامٍ لمن تحب، وحين يكسب أحدهم مكانًا في قلبك تقف إلى جانبه مهما حدث. لديك ذاكرة رائعة، خاصة للأشخاص والأماكن التي تحبها، وتعتزّ بالصور القديمة والرسائل وتقاليد العائلة. أنت واسع الخيال وحدسي، وكثيرًا ما تشعر بما يحتاجه الآخرون قبل أن يطلبوه. أنت راعٍ بالفطرة ومستمع جيد، ويلجأ إليك أصدقاؤك طلبًا للمواساة والتعاطف. أنت حريص وحكيم في المال، تدّخر للأيام الصعبة ونادرًا ما تخوض مخاطر طائشة. لطفك وحنانك وروح الدعابة الرقيقة لديك تجعل الآخرين يشعرون بأنهم مرحَّب بهم حقًا وكأنهم في بيتهم.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You are very moody, and your feelings can change as quickly as the tide. You are easily hurt, and you may take innocent remarks as personal criticism.  When you feel wounded you tend to withdraw into your shell and sulk rather than say what is wrong. You can cling too tightly to the people you love, and you might become possessive or overprotective. You find it hard to let go of the past and may hold on to old grudges for years.  You may be timid and let good chances pass you by. Your worries can grow out of all proportion, and you may use guilt to get your own way.</source>
        <translation>أنت متقلّب المزاج جدًا، وقد تتبدّل مشاعرك بسرعة المدّ والجزر. تُجرح بسهولة، وقد تفهم الملاحظات البريئة على أنها انتقاد شخصي. حين تشعر بالأذى تميل إلى الانطواء على نفسك والعبوس بدل أن تقول ما الخطب. قد تتشبّث بشدة بمن تحب، فتصبح متملّكًا أو مفرطًا في الحماية. يصعب عليك ترك الماضي، وقد تحمل الضغائن القديمة سنوات. قد تكون خجولًا فتدع الفرص الجيدة تفوتك. قد تتضخّم همومك إلى حد مبالغ فيه، وقد تستخدم الشعور بالذنب لتنال ما تريد.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silver</source>
        <translation>الفضي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pisces &amp; Scorpio</source>
        <translation>الحوت والعقرب</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nelson Mandela, Princess Diana, Frida Kahlo, Helen Keller, Franz Kafka</source>
        <translation>نيلسون مانديلا، الأميرة ديانا، فريدا كاهلو، هيلين كيلر، فرانز كافكا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pearl</source>
        <translation>اللؤلؤ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leo</source>
        <translation>الأسد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Sun</source>
        <translation>الشمس</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You are leaders and organisers by nature, and people look to you naturally when a firm decision has to be made. You are generous, warm hearted and loyal, and you give freely to all those you love.  You are proud and dignified, and you set yourself high standards.You love drama, colour and excitement, and you have a natural flair for entertaining others. You are creative and expressive, and you shine on any stage, whether in the theatre, the office or the family kitchen. You are confident and courageous, and you face difficulties with your head held high.  You are enthusiastic and cheerful, and your sunny optimism lifts the spirits of everyone around you. You are big hearted and forgiving, and you do not hold grudges once an apology is made. You are protective of the weak and you will defend a friend or a cause to the end.  You enjoy the finer things in life, and you know how to make any occasion special. Your honesty, vitality and sense of fun make you a much loved friend and partner.</source>
        <translation>أنت قائد ومنظّم بطبعك، ويلتفت إليك الناس تلقائيًا حين يلزم اتخاذ قرار حازم. أنت كريم ودافئ القلب ووفيّ، وتعطي بسخاء كل من تحب. أنت معتزّ بنفسك ووقور، وتضع لنفسك معايير عالية. تحب الإثارة والألوان والحماس، ولديك موهبة فطرية في إمتاع الآخرين. أنت مبدع وقادر على التعبير، وتتألّق على أي مسرح، سواء في المسرح أو المكتب أو مطبخ العائلة. أنت واثق وشجاع، وتواجه الصعاب مرفوع الرأس. أنت متحمّس ومرح، وتفاؤلك المشرق يرفع معنويات كل من حولك. قلبك كبير وتعرف كيف تسامح، ولا تحمل ضغينة بعد أن يعتذر أحدهم. تحمي الضعفاء وتدافع عن صديق أو قضية حتى النهاية. تستمتع بأجمل ما في الحياة، وتعرف كيف تجعل أي مناسبة مميّزة. صدقك وحيويتك وحبك للمرح تجعلك صديقًا وشريكًا محبوبًا جدًا.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>You have a violent temper. When your pride is wounded you may roar first and think afterward, saying things you soon regret.  You can be bossy and domineering, expecting others to follow your orders without question. You love praise and attention so much that you may sulk when the spotlight moves to someone else. You can be vain and arrogant, and you sometimes find it hard to admit that you are wrong.  You may be extravagant, spending too much on show and luxury. Your need to be admired can make you easy to flatter and slow to hear honest criticism. You can be intolerant of people who do not share your views, and stubborn when challenged.</source>
        <translation>لديك طبع حاد. حين يُجرح كبرياؤك قد تزأر أولًا وتفكّر لاحقًا، فتقول أشياء تندم عليها سريعًا. قد تكون متسلّطًا ومستبدًا، وتتوقّع أن ينفّذ الآخرون أوامرك دون نقاش. تحب المديح والاهتمام إلى حد أنك قد تعبس حين تنتقل الأضواء إلى غيرك. قد تكون مغرورًا ومتعجرفًا، ويصعب عليك أحيانًا أن تعترف بخطئك. قد تكون مسرفًا، فتنفق كثيرًا على المظاهر والترف. حاجتك إلى الإعجاب قد تجعلك سهل الانخداع بالمديح وبطيئًا في تقبّل النقد الصادق. قد تكون غير متسامح مع من لا يشاركونك آراءك، وعنيدًا حين يتحدّاك أحد.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>8 &amp; 9</source>
        <translation>8 و9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gold</source>
        <translation>الذهبي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Sagittarius</source>
        <translation>الحمل والقوس</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Napoleon Bonaparte, Neil Armstrong, Barack Obama, Andy Warhol, Coco Chanel, Mick Jagger</source>
        <translation>نابليون بونابرت، نيل أرمسترونغ، باراك أوباما، آندي وارهول، كوكو شانيل، ميك جاغر</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ruby</source>
        <translation>الياقوت الأحمر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Virgo</source>
        <translation>العذراء</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are very modest and shy, and you would rather let your work speak for itself. You are practical, hard working and reliable, and you pay close attention to every detail.  You have a sharp, logical and analytical mind and you are good at solving problems that puzzle others. You are helpful and kind, and you quietly serve others without seeking praise. You are neat, tidy and well organised, and you keep your home and work in good order. Your honesty and sense of duty make you a trusted friend and colleague.</source>
        <translation>أنت متواضع وخجول جدًا، وتفضّل أن يتحدّث عملك عنك. أنت عملي ومجتهد وجدير بالثقة، وتولي كل تفصيل اهتمامًا كبيرًا. لديك عقل حاد ومنطقي وتحليلي، وتجيد حل المشكلات التي تحيّر الآخرين. أنت خدوم ولطيف، وتساعد الآخرين بهدوء دون أن تسعى إلى المديح. أنت أنيق ومرتّب ومنظّم، وتحافظ على بيتك وعملك في أحسن حال. صدقك وإحساسك بالواجب يجعلانك صديقًا وزميلًا موثوقًا.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your need for neatness and order can make you fussy and hard to please.  You are very critical, both of yourself and others, and you may nag about little flaws. You worry too much about health and minor details. You may be too reserved to show your feelings. Your high standards can make you a perfectionist who is never satisfied.</source>
        <translation>حاجتك إلى النظافة والنظام قد تجعلك كثير التدقيق ويصعب إرضاؤك. أنت شديد النقد لنفسك وللآخرين، وقد تُلحّ في انتقاد العيوب الصغيرة. تقلق كثيرًا على الصحة وعلى التفاصيل الصغيرة. قد تكون متحفّظًا أكثر من اللازم فلا تُظهر مشاعرك. معاييرك العالية قد تجعلك ساعيًا إلى الكمال لا يرضى أبدًا.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>3 &amp; 5</source>
        <translation>3 و5</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <source>Blue</source>
        <translation>الأزرق</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Capricorn &amp; Taurus</source>
        <translation>الجدي والثور</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mother Teresa, Michael Jackson, Leo Tolstoy, Agatha Christie, Antonin Dvorak</source>
        <translation>الأم تيريزا، مايكل جاكسون، ليو تولستوي، أغاثا كريستي، أنتونين دفوراك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sapphire</source>
        <translation>الياقوت الأزرق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Libra</source>
        <translation>الميزان</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>You are highly diplomatic and tactful, and you always look for a peaceful way to settle a disagreement. You are charming, courteous and sociable, and people enjoy your company.  You have a strong sense of justice and fair play, and you will stand up for anyone who is treated unfairly. You love beauty and harmony in all its forms, and you have a refined taste in art, music, fashion and design. You are romantic and affectionate, and you give your best in close partnerships.  You are a good listener who can see every side of a question before giving a view. You are easygoing and gracious, and make guests feel welcome. Your gentle, cooperative nature helps you bring people together and build lasting friendships.</source>
        <translation>أنت دبلوماسي ولبق جدًا، وتبحث دائمًا عن طريقة سلمية لحل الخلاف. أنت ساحر ومهذّب واجتماعي، ويستمتع الناس بصحبتك. لديك إحساس قوي بالعدل والإنصاف، وتقف إلى جانب كل من يُعامَل بظلم. تحب الجمال والانسجام بكل أشكالهما، ولديك ذوق رفيع في الفن والموسيقى والأزياء والتصميم. أنت رومانسي وحنون، وتقدّم أفضل ما لديك في العلاقات القريبة. أنت مستمع جيد ترى كل جوانب المسألة قبل أن تبدي رأيك. أنت سهل المعشر ولطيف، وتُشعر ضيوفك بالترحيب. طبعك الرقيق المتعاون يساعدك على جمع الناس وبناء صداقات دائمة.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You cannot take make decisions easily, and you may weigh every option until the chance slips away.  You hate conflict so much that you might agree with others just to keep the peace. You are easily swayed by other people&apos;s views. You may be vain about your appearance, and self-indulgent when life is easy. Your wish to please everyone can leave you seeming shallow.</source>
        <translation>لا تتخذ القرارات بسهولة، وقد توازن بين الخيارات كلها حتى تفلت الفرصة. تكره النزاع إلى حد أنك قد توافق الآخرين لمجرد الحفاظ على السلام. تتأثّر بسهولة بآراء الآخرين. قد تبالغ في الاهتمام بمظهرك، وتدلّل نفسك حين تكون الحياة سهلة. رغبتك في إرضاء الجميع قد تجعلك تبدو سطحيًا.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>6 &amp; 9</source>
        <translation>6 و9</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquarius and Gemini</source>
        <translation>الدلو والجوزاء</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mahatma Gandhi, John Lennon, Oscar Wilde, Friedrich Nietzsche, Arthur Miller</source>
        <translation>المهاتما غاندي، جون لينون، أوسكار وايلد، فريدريش نيتشه، آرثر ميلر</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opal</source>
        <translation>الأوبال</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scorpio</source>
        <translation>العقرب</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pluto and Mars</source>
        <translation>بلوتو والمريخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are intense and passionate, and you put your whole heart into everything you do. You are determined and strong willed, and once you set a goal you pursue it with great patience.  You are perceptive and intuitive, and you can see through pretence and uncover hidden truths. You are loyal and devoted to the few people you truly trust, and you will protect them fiercely. You are brave and resourceful in any crisis, and you often find strength where others see none.  You are able to keep secrets safely and you always respect the privacy of others. You have a powerful ability to transform yourself and start again after a loss. Your magnetic presence and great depth of feeling draw others to you.</source>
        <translation>أنت شديد العاطفة ومتّقد، وتضع قلبك كله في كل ما تفعله. أنت عازم وقوي الإرادة، وحين تضع هدفًا تسعى إليه بصبر كبير. أنت نافذ البصيرة وحدسي، ترى ما وراء التظاهر وتكشف الحقائق الخفية. أنت وفيّ ومخلص للقلة الذين تثق بهم حقًا، وتحميهم بكل قوة. أنت شجاع وواسع الحيلة في أي أزمة، وكثيرًا ما تجد القوة حيث لا يراها غيرك. تحفظ الأسرار جيدًا وتحترم دائمًا خصوصية الآخرين. لديك قدرة هائلة على التحوّل والبدء من جديد بعد الخسارة. حضورك الجذّاب وعمق مشاعرك يجذبان الآخرين إليك.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Your bluntness may hurt friends, and you often speak with a sting that is hard to forget.  You can be jealous and possessive, and you may find it hard to trust even those closest to you. You are secretive and you may hide your true feelings behind a cool mask. When you are hurt you can be vengeful, and you rarely forget or forgive a wrong done to you.  You may become obsessive and stubborn, refusing to let go of a plan or a feeling. Your need for control can make you cold, suspicious and manipulative.</source>
        <translation>قد تجرح صراحتك الفجّة أصدقاءك، وكثيرًا ما تحمل كلماتك لسعة يصعب نسيانها. قد تكون غيورًا ومتملّكًا، وقد يصعب عليك أن تثق حتى بأقرب الناس إليك. أنت كتوم وقد تخفي مشاعرك الحقيقية خلف قناع بارد. حين تُجرح قد تصبح ميّالًا إلى الانتقام، ونادرًا ما تنسى أو تغفر إساءة لحقت بك. قد تصبح مهووسًا وعنيدًا، فترفض التخلّي عن خطة أو شعور. حاجتك إلى السيطرة قد تجعلك باردًا وكثير الشك ومتلاعبًا.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>2 &amp; 4</source>
        <translation>2 و4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Burgundy and Black</source>
        <translation>العنابي والأسود</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancer &amp; Pisces</source>
        <translation>السرطان والحوت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pablo Picasso, Marie Curie, Bill Gates, Theodore Roosevelt, Jawaharlal Nehru</source>
        <translation>بابلو بيكاسو، ماري كوري، بيل غيتس، ثيودور روزفلت، جواهر لال نهرو</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Topaz</source>
        <translation>التوباز</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sagittarius</source>
        <translation>القوس</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jupiter</source>
        <translation>المشتري</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are a happy go lucky person with a bright outlook on life, and you believe that things will turn out well in the end. You are honest, open and straightforward, and you always say exactly what you mean.  You love freedom, travel and adventure, and you are always eager to explore new places, ideas and cultures. You are generous and good natured, and you are quick to help anyone who is in need. You have a lively sense of humour and you can find something to laugh about in almost any situation.  You are curious and philosophical, and you enjoy long conversations about religion, law, education and the meaning of life. You are enthusiastic and optimistic, and your cheerful, adventurous spirit inspires others to aim high. You are broad minded and tolerant of people whose views differ from your own. Your friendly and carefree charm makes you popular wherever you go.</source>
        <translation>أنت شخص مرح خالي البال بنظرة مشرقة إلى الحياة، وتؤمن بأن الأمور ستنتهي على خير. أنت صادق ومنفتح ومباشر، وتقول دائمًا ما تعنيه بالضبط. تحب الحرية والسفر والمغامرة، وتتوق دائمًا إلى استكشاف أماكن وأفكار وثقافات جديدة. أنت كريم وطيّب الطبع، وتسارع إلى مساعدة كل محتاج. لديك روح دعابة حيّة، وتجد ما يُضحك في أي موقف تقريبًا. أنت فضولي وميّال إلى الفلسفة، وتستمتع بالأحاديث الطويلة عن الدين والقانون والتعليم ومعنى الحياة. أنت متحمّس ومتفائل، وروحك المرحة المغامرة تلهم الآخرين أن يطمحوا عاليًا. أنت واسع الأفق ومتسامح مع من تختلف آراؤهم عن آرائك. سحرك الودود الخالي من الهموم يجعلك محبوبًا أينما ذهبت.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>You may be too outspoken, and your blunt honesty can hurt people without your meaning to.  You are restless and impatient, and you might promise more than you deliver. You dislike routine and responsibility, and you may run from commitment. You can be careless with money and tactless in public.  Your love of risk may lead you to gamble on luck rather than plan for the future.</source>
        <translation>قد تكون صريحًا أكثر من اللازم، وقد تجرح صراحتك الفجّة الناس دون أن تقصد. أنت قلق وقليل الصبر، وقد تعد بأكثر مما تفي به. لا تحب الروتين ولا المسؤولية، وقد تهرب من الالتزام. قد تكون مهملًا في المال وتفتقر إلى اللباقة أمام الناس. حبك للمخاطرة قد يدفعك إلى المراهنة على الحظ بدل التخطيط للمستقبل.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>5 &amp; 7</source>
        <translation>5 و7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Purple</source>
        <translation>الأرجواني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aries &amp; Leo</source>
        <translation>الحمل والأسد</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Winston Churchill, Walt Disney, Mark Twain, Jane Austen, Frank Sinatra, Emily Dickinson, Steven Spielberg</source>
        <translation>ونستون تشرشل، والت ديزني، مارك توين، جين أوستن، فرانك سيناترا، إميلي ديكنسون، ستيفن سبيلبرغ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Turquoise</source>
        <translation>الفيروز</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Capricorn</source>
        <translation>الجدي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saturn</source>
        <translation>زحل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are people with great ambition and determination, and you set your sights on long term goals. You are disciplined, patient and hard working, and you are willing to climb slowly and steadily toward success.  You are practical, sensible and responsible, and others rely on you to get things done properly. You have a dry and witty sense of humour that often surprises those who think you are serious. You are loyal and dependable, and you take your duties to family and friends very seriously.  You are careful with money and good at planning for the future. You respect tradition and experience, and you learn from the wisdom of those who came before you. Your quiet strength and self control carry you safely through hard times.</source>
        <translation>أنت شخص طموح وعازم، وتضع نصب عينيك أهدافًا بعيدة المدى. أنت منضبط وصبور ومجتهد، ومستعد للصعود ببطء وثبات نحو النجاح. أنت عملي وعاقل ومسؤول، ويعتمد عليك الآخرون لإنجاز الأمور كما ينبغي. لديك روح دعابة جافة وذكية كثيرًا ما تفاجئ من يظنونك جادًا. أنت وفيّ وجدير بالاعتماد، وتأخذ واجباتك تجاه عائلتك وأصدقائك بجدية كبيرة. أنت حريص في المال وتجيد التخطيط للمستقبل. تحترم التقاليد والخبرة، وتتعلّم من حكمة من سبقوك. قوتك الهادئة وضبطك لنفسك يعبران بك الأوقات الصعبة بأمان.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>You are very rigid in your views, and you can be slow to welcome new ideas or different ways of doing things.  You may be pessimistic, expecting the worst and seeing problems before possibilities. You can be cold and aloof, hiding your feelings behind a wall of reserve. You may put work ahead of family and friends, and forget to relax and enjoy yourself. You can be stubborn and overly concerned with status, money and what others think of you.  Your ambition may make you ruthless or miserly, and you can be unforgiving of any weakness in others.</source>
        <translation>أنت متصلّب جدًا في آرائك، وقد تتأخّر في تقبّل الأفكار الجديدة أو الطرق المختلفة في العمل. قد تكون متشائمًا، تتوقّع الأسوأ وترى المشكلات قبل الإمكانات. قد تكون باردًا ومتعاليًا، فتخفي مشاعرك خلف جدار من التحفّظ. قد تقدّم العمل على عائلتك وأصدقائك، وتنسى أن تسترخي وتستمتع بوقتك. قد تكون عنيدًا ومهتمًا أكثر من اللازم بالمكانة والمال وبما يظنه الآخرون بك. قد يجعلك طموحك قاسيًا أو بخيلًا، وقد لا تغفر للآخرين أي ضعف.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>8, 2</source>
        <translation>8 و2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brown</source>
        <translation>البني</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <location line="+33"/>
        <source>Taurus &amp; Virgo</source>
        <translation>الثور والعذراء</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Isaac Newton, Martin Luther King Jr., Elvis Presley, Benjamin Franklin, Louis Pasteur, David Bowie, Mao Zedong</source>
        <translation>إسحاق نيوتن، مارتن لوثر كينغ الابن، إلفيس بريسلي، بنجامين فرانكلين، لويس باستور، ديفيد بوي، ماو تسي تونغ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Garnet</source>
        <translation>الغارنيت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aquarius</source>
        <translation>الدلو</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uranus and Saturn</source>
        <translation>أورانوس وزحل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are magnetic in nature, and people are drawn to your original mind and friendly manner. You are independent and inventive, and you enjoy finding new and better ways of doing things.  You welcome change and progress with open arms. You are humanitarian at heart, and you care very deeply about fairness, freedom and the welfare of the wider world. You are intelligent and open minded, and you can talk with people from every walk of life. You are loyal to your friends and to the causes you believe in.  You are tolerant of others&apos; differences and you never judge people by appearances. You think far ahead of your time, and your ideas often inspire those around you. Your honesty, idealism and unconventional spirit make you a true and valued friend.</source>
        <translation>لديك جاذبية طبيعية، وينجذب الناس إلى عقلك المبتكر وأسلوبك الودود. أنت مستقل ومبدع، وتستمتع بإيجاد طرق جديدة وأفضل لإنجاز الأمور. تستقبل التغيير والتقدّم بذراعين مفتوحتين. أنت إنساني في أعماقك، وتهتم كثيرًا بالعدل والحرية وخير العالم كله. أنت ذكي ومنفتح العقل، وتستطيع التحدّث مع الناس من كل مناحي الحياة. أنت وفيّ لأصدقائك وللقضايا التي تؤمن بها. أنت متسامح مع اختلافات الآخرين ولا تحكم على الناس من مظهرهم أبدًا. تفكّر متقدّمًا على زمانك بكثير، وكثيرًا ما تلهم أفكارك من حولك. صدقك ومثاليتك وروحك غير التقليدية تجعلك صديقًا حقيقيًا وغاليًا.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>You do not make friends easily on a deep level, and you may keep even those closest to you at a distance.  You can be detached and unemotional, preferring ideas to feelings. You are stubborn in your opinions and you may refuse to listen once your mind is made up. You can be unpredictable and rebellious, breaking rules simply to prove that you can. You may seem aloof or cold to those who want warmth and reassurance.  You dislike being told what to do, and you can be contrary and tactless. Your love of freedom may make you avoid commitment and responsibility. At times you can be eccentric, and your odd habits may puzzle the people who love you most.</source>
        <translation>لا تكوّن صداقات عميقة بسهولة، وقد تُبقي حتى أقرب الناس إليك على مسافة. قد تكون منعزلًا قليل العاطفة، وتفضّل الأفكار على المشاعر. أنت عنيد في آرائك وقد ترفض الإصغاء بعد أن تحسم أمرك. قد تكون غير متوقّع ومتمرّدًا، فتكسر القواعد لمجرد أن تثبت أنك قادر على ذلك. قد تبدو متعاليًا أو باردًا لمن يريدون الدفء والطمأنينة. لا تحب أن يُملى عليك ما تفعل، وقد تكون معاندًا وقليل اللباقة. حبك للحرية قد يجعلك تتجنّب الالتزام والمسؤولية. قد تكون غريب الأطوار أحيانًا، وقد تحيّر عاداتك الغريبة أكثر الناس حبًا لك.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1, 7</source>
        <translation>1 و7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violet</source>
        <translation>البنفسجي</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, Charles Dickens, Bob Marley</source>
        <translation>أبراهام لينكولن، تشارلز داروين، فولفغانغ أماديوس موتسارت، تشارلز ديكنز، بوب مارلي</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amethyst</source>
        <translation>الجمشت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pisces</source>
        <translation>الحوت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Neptune and Jupiter</source>
        <translation>نبتون والمشتري</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You are very adjusting, friendly and easy to get along with, and you accept people just as they are. You are compassionate and kind, and you feel deeply for anyone who is suffering.  You are imaginative and artistic, and you often have a gift for music, poetry, painting or dance. You are intuitive and sensitive, and you can pick up on feelings that others miss. You are generous and selfless, and you will give your time and help without expecting anything in return.  You are gentle and romantic, and you bring tenderness to every relationship. You have a rich inner world and a spiritual outlook on life. Your patience and understanding make you a trusted friend and confidant.</source>
        <translation>أنت سريع التكيّف جدًا وودود وسهل المعشر، وتتقبّل الناس كما هم. أنت رحيم وطيّب، وتشعر بعمق بكل من يتألّم. أنت واسع الخيال وفنان بطبعك، وكثيرًا ما تكون لديك موهبة في الموسيقى أو الشعر أو الرسم أو الرقص. أنت حدسي وحساس، وتلتقط مشاعر تفوت الآخرين. أنت كريم وغيري، وتمنح وقتك ومساعدتك دون أن تنتظر مقابلًا. أنت لطيف ورومانسي، وتضفي الحنان على كل علاقة. لديك عالم داخلي غني ونظرة روحية إلى الحياة. صبرك وتفهّمك يجعلانك صديقًا وكاتم أسرار موثوقًا.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>You want people to sympathize with you, and you may play the victim when life gets hard.  You can be indecisive and easily led, and you may drift without a clear direction. You tend to escape from harsh reality into daydreams and fantasies. You are over sensitive and easily hurt, and you may be too trusting of people who take advantage of you.  Your lack of discipline can leave plans unfinished and bills unpaid.</source>
        <translation>تريد أن يتعاطف الناس معك، وقد تلعب دور الضحية حين تشتد الحياة. قد تكون مترددًا وسهل الانقياد، وقد تنجرف بلا وجهة واضحة. تميل إلى الهروب من الواقع القاسي إلى أحلام اليقظة والخيالات. أنت مفرط الحساسية وتُجرح بسهولة، وقد تثق أكثر من اللازم بمن يستغلّونك. قلة انضباطك قد تترك الخطط ناقصة والفواتير غير مدفوعة.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>2, 6</source>
        <translation>2 و6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sea green</source>
        <translation>الأخضر البحري</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Albert Einstein, George Washington, Michelangelo Buonarroti, Frederic Chopin, Maurice Ravel</source>
        <translation>ألبرت أينشتاين، جورج واشنطن، مايكل أنجلو بوناروتي، فريدريك شوبان، موريس رافيل</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Aquamarine</source>
        <translation>الأكوامارين</translation>
    </message>
</context>
<context>
    <name>SignDetailsWindow</name>
    <message>
        <location filename="../src/ui/details/SignDetailsWindow.cpp" line="+38"/>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <translation>فرصة عمل من المنزل: أطلق مشروعك الخاص على الإنترنت واربح المال عبر الإنترنت. احصل على هذا البرنامج بعلامة موقعك التجارية بالكامل. انقر هنا لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <translation>ضع علامة موقعك على هذا البرنامج: ولاء أكبر وزيارات أكثر. أدخل هنا اسم موقعك ورابطه. التفاصيل في «مساعدة». انقر هنا لمزيد من المعلومات عن العلامة المشتركة.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1. Click Here To Visit %2 Now</source>
        <translation>%1. انقر هنا لزيارة %2 الآن</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Your Date of Birth</source>
        <translation>تاريخ ميلادك</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your Zodiac Sign</source>
        <translation>برجك</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Your Star Sign </source>
        <translation>برجك</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Element</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ruling Planet</source>
        <translation>الكوكب الحاكم</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Positive Traits</source>
        <translation>الصفات الإيجابية</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Negative Traits</source>
        <translation>الصفات السلبية</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Number</source>
        <translation>رقم الحظ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Color</source>
        <translation>لون الحظ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Lucky Day</source>
        <translation>يوم الحظ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Compatibility</source>
        <translation>التوافق</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Famous Personalities Born Under this Sign</source>
        <translation>مشاهير من هذا البرج</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>BirthStone</source>
        <translation>حجر الميلاد</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quality</source>
        <translation>النمط</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+60"/>
        <source>&amp;Print</source>
        <translation>&amp;طباعة</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+64"/>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+60"/>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Online Help</source>
        <translation>م&amp;ساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;زر موقعنا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check for Software &amp;Update</source>
        <translation>ابحث عن &amp;تحديث للبرنامج</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;About Software</source>
        <translation>&amp;حول البرنامج</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Donate</source>
        <translation>&amp;تبرّع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make Money &amp;Online</source>
        <translation>اربح المال &amp;عبر الإنترنت</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1/%2/%3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mr. </source>
        <translation>السيد </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ms. </source>
        <translation>السيدة </translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <location filename="../src/ui/support/SupportWindow.cpp" line="+38"/>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Email Address</source>
        <translation>بريدك الإلكتروني</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Friend&apos;s Name</source>
        <translation>اسم صديقك</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Friend&apos;s Email Address</source>
        <translation>بريد صديقك الإلكتروني</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your Message</source>
        <translation>رسالتك</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>من فضلك أدخل عنوانَي بريد إلكتروني مختلفين.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>Please Enter Proper Email Address</source>
        <translation>من فضلك أدخل عنوان بريد إلكتروني صحيحًا.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Name</source>
        <translation>من فضلك أدخل اسمك.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Email</source>
        <translation>من فضلك أدخل بريدك الإلكتروني.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Message</source>
        <translation>من فضلك أدخل رسالتك.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>من فضلك أدخل اسم صديقك.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>من فضلك أدخل البريد الإلكتروني لصديقك.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Click Here To Visit %1 Now</source>
        <translation>انقر هنا لزيارة %1 الآن</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Refer A Friend</source>
        <translation>أوصِ صديقًا</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Refer A Friend &amp;Now</source>
        <translation>أوصِ صديقًا &amp;الآن</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Download Our Other Programs</source>
        <translation>نزّل برامجنا الأخرى</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1 you will find a whole catalogue of programs for astrology, psychic readings, tarot, numerology and the occult, from the makers of Solvane. Many of them are free. Download them today and let them open new doors for you. New programs are added all the time, so come back often.</source>
        <translation>ستجد على %1 مجموعة كاملة من البرامج في علم التنجيم والقراءات الروحية والتاروت وعلم الأعداد والعلوم الخفية، من صانعي Solvane. كثير منها مجاني. نزّلها اليوم ودعها تفتح لك أبوابًا جديدة. نضيف برامج جديدة باستمرار، فعُد إلينا كثيرًا.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Visit Our Software Catalogue Now</source>
        <translation>زر دليل برامجنا الآن</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Our programs exist only through your support. The best way to support us is to visit the %1 forum regularly and take part in its discussions.</source>
        <translation>برامجنا موجودة بفضل دعمك فقط. أفضل طريقة لدعمنا هي أن تزور منتدى %1 بانتظام وتشارك في نقاشاته.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please visit the %1 forum regularly and take part in its discussions. We cannot maintain our programs without your visits.</source>
        <translation>من فضلك زر منتدى %1 بانتظام وشارك في نقاشاته. لا نستطيع الاستمرار في برامجنا دون زياراتك.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 forum is a free discussion forum for all things mystic. Every visit you pay it helps us maintain this program.</source>
        <translation>منتدى %1 منتدى نقاش مجاني لكل ما هو روحاني. كل زيارة منك تساعدنا على الاستمرار في هذا البرنامج.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The %1 forum needs your help. Visit it regularly so that we can make more programs for you.</source>
        <translation>منتدى %1 يحتاج إلى مساعدتك. زره بانتظام لنتمكّن من صنع مزيد من البرامج لك.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Email Address Cannot Contain Space</source>
        <translation>لا يمكن أن يحتوي عنوان البريد الإلكتروني على مسافة.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <location filename="../src/app/UpdateReminder.cpp" line="+45"/>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>قد يتوفّر تحديث لهذا البرنامج.<byte value="xd"/>هل تريد البحث عن تحديث؟</translation>
    </message>
</context>
<context>
    <name>VendorSite</name>
    <message>
        <location filename="../src/web/VendorSite.cpp" line="+21"/>
        <source>The Web&apos;s Most Popular Discussion Forum</source>
        <translation>أشهر منتدى نقاش على الويب</translation>
    </message>
</context>
</TS>
