// The twelve sun-sign profiles shown on a reading, kept as plain data so the wording
// can be revised without touching the reading code. The texts stay English here, as the reading
// and its files hold them; each is marked for translation and translated where it is shown.

#include "core/SignCatalogue.h"

#include <QCoreApplication>

// Returns one shared table of the twelve signs, built the first time this function runs, in the
// order Aries to Pisces. Each entry pairs a sign name with eleven strings in a fixed order:
// element, ruling body, strengths, weaknesses, lucky numbers, colour, day, compatible signs,
// famous people, stone and quality. Code that reads a field relies on that position, so a new
// field must be added to every entry in the same slot. QT_TRANSLATE_NOOP only records each literal
// for extraction under the "SignCatalogue" context and leaves it unchanged. Editing any English
// text therefore changes its lookup key, and the old translation stops matching until it is
// translated again.
const SignTable& SignCatalogue() {
    // Built once on first use; QString values cannot be constexpr.
    static const SignTable table{{
        {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Aries")),
         {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Fire")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Mars")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You may be pioneers at heart, the first to step forward whenever "
                               "something new needs to be tried.  You are energetic, brave and "
                               "full of enthusiasm, and you meet every challenge head on without "
                               "waiting to be asked. You are honest and direct, and people "
                               "always know where they stand with you. Your confidence is "
                               "contagious, so others often follow your lead without knowing "
                               "why.  You act quickly and decisively, and you rarely let fear or "
                               "doubt hold you back for long. You love competition and you enjoy "
                               "testing your strength against others. You are generous with your "
                               "time and warm with your friends, and you forgive quickly once a "
                               "quarrel is over. Your optimism helps you recover from setbacks "
                               "and start again with fresh energy.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You may be arrogant sometimes, assuming that your way is the "
                               "only way worth trying. You are impatient and you dislike waiting "
                               "for others to catch up, which can make you seem pushy or rude.  "
                               "You often act before you think, and your impulsive choices can "
                               "lead you into trouble that a little planning would have avoided. "
                               "Your temper flares quickly, and although it cools just as fast, "
                               "the words spoken in anger may linger with others. You are "
                               "selfish when you want something badly.  You tend to lose "
                               "interest once the excitement of a new project fades, leaving "
                               "tasks unfinished for someone else to complete.")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "9")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Red")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Tuesday")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Leo & Sagittarius")),
          // born: 15 Apr 1452, 16 Apr 1889, 30 Mar 1853, 31 Mar 1685, 25 Mar 1947
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue",
                                           "Leonardo da Vinci, Charlie Chaplin, Vincent van Gogh, "
                                           "Johann Sebastian Bach, Elton John")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Diamond")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Cardinal"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Taurus")),
         {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Earth")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Venus")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are patient and enduring, willing to work steadily toward "
                               "any goal long after others have given up. You are reliable and "
                               "practical, and the people around you know they can count on your "
                               "word.  You value comfort and beauty, and you have a fine "
                               "appreciation of good food, music, art and nature. You are loyal "
                               "and affectionate with those you love, and your friendships tend "
                               "to last a lifetime. You stay calm under pressure and rarely lose "
                               "your composure, which makes you a steadying presence in any "
                               "group.  You are careful with money and very good at building "
                               "security for yourself and your family. Once you commit to "
                               "something you see it through to the end. Your gentle, warm, "
                               "generous and down to earth manner puts people at ease and earns "
                               "their trust.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are very stubborn, and once your mind is made up it is "
                               "almost impossible to shift it. You resist change even when it "
                               "would help you, preferring the familiar to the new.  You can be "
                               "possessive of the people and things you own, and jealousy can "
                               "creep in. You may be lazy or self-indulgent when life is "
                               "comfortable. Your slow pace can frustrate others, and your "
                               "anger, though rare, is fierce once roused.")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "6")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Green")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Friday")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Capricorn & Virgo")),
          // born: 5 May 1818, 6 May 1856, 7 May 1833, 11 May 1904, 8 May 1884
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "Karl Marx, Sigmund Freud, Johannes Brahms, Salvador Dali, "
                               "Harry S. Truman")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Emerald")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Fixed"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Gemini")),
         {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Air")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Mercury")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are very adjusting in nature, able to fit into almost any "
                               "company and any situation with ease. You are quick witted, "
                               "curious and clever, and you love to learn a little about "
                               "everything.  You are a gifted talker and a lively, entertaining "
                               "companion, with a fund of stories and jokes for every occasion. "
                               "You can see both sides of an argument, which makes you a fair "
                               "and open minded friend. You are youthful in spirit and full of "
                               "ideas, and you bring energy and fun to the people around you. "
                               "You adapt quickly when plans change and you enjoy variety, "
                               "travel and new experiences.  You are good with words and often "
                               "shine in writing, teaching, sales, journalism or the media. Your "
                               "charm and sense of humour win you friends easily wherever you "
                               "go.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are inconsistent in your moods and opinions, and people may "
                               "find it hard to know which side of you they will meet. You are "
                               "easily bored and you may jump from one interest to the next "
                               "without finishing what you started.  You are restless and "
                               "nervous, unable to sit still or relax for long. You scatter your "
                               "energies over too many projects at once. Your quick tongue can "
                               "turn to gossip, and you may stretch the truth to make a tale "
                               "more amusing.  You can seem superficial, avoiding deep feelings "
                               "by keeping everything light.")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "5")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Yellow")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Wednesday")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Aquarius & Libra")),
          // born: 1 Jun 1926, 29 May 1917, 22 May 1859, 17 Jun 1882, 25 May 1803
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue",
                                           "Marilyn Monroe, John F. Kennedy, Arthur Conan Doyle, "
                                           "Igor Stravinsky, Ralph Waldo Emerson")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Agate")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Mutable"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Cancer")),
         {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Water")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "The Moon")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are very sensitive and caring, and you feel the moods of the "
                               "people around you almost as if they were your own. You are "
                               "deeply devoted to your home and family, and you work hard to "
                               "make them safe and comfortable.  You are loyal and protective, "
                               "and once someone has earned a place in your heart you will stand "
                               "by them through anything. You have a splendid memory, especially "
                               "for the people and places you love, and you treasure old "
                               "photographs, letters and family traditions. You are imaginative "
                               "and intuitive, often sensing what others need before they ask.  "
                               "You are a natural nurturer and a good listener, and friends turn "
                               "to you for comfort and sympathy. You are careful and shrewd with "
                               "money, you save for a rainy day, and you rarely take foolish "
                               "risks. Your kindness, tenderness and gentle sense of humour make "
                               "others feel truly welcome and at home with you.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are very moody, and your feelings can change as quickly as "
                               "the tide. You are easily hurt, and you may take innocent remarks "
                               "as personal criticism.  When you feel wounded you tend to "
                               "withdraw into your shell and sulk rather than say what is wrong. "
                               "You can cling too tightly to the people you love, and you might "
                               "become possessive or overprotective. You find it hard to let go "
                               "of the past and may hold on to old grudges for years.  You may "
                               "be timid and let good chances pass you by. Your worries can grow "
                               "out of all proportion, and you may use guilt to get your own "
                               "way.")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "2")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Silver")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Monday")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Pisces & Scorpio")),
          // born: 18 Jul 1918, 1 Jul 1961, 6 Jul 1907, 27 Jun 1880, 3 Jul 1883
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "Nelson Mandela, Princess Diana, Frida Kahlo, Helen Keller, "
                               "Franz Kafka")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Pearl")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Cardinal"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Leo")),
         {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Fire")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "The Sun")),
          // Leo's strengths read as two parts; they are joined with nothing between them.
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are leaders and organisers by nature, and people look to you "
                               "naturally when a firm decision has to be made. You are generous, "
                               "warm hearted and loyal, and you give freely to all those you "
                               "love.  You are proud and dignified, and you set yourself high "
                               "standards."
                               "You love drama, colour and excitement, and you have a natural "
                               "flair for entertaining others. You are creative and expressive, "
                               "and you shine on any stage, whether in the theatre, the office "
                               "or the family kitchen. You are confident and courageous, and you "
                               "face difficulties with your head held high.  You are "
                               "enthusiastic and cheerful, and your sunny optimism lifts the "
                               "spirits of everyone around you. You are big hearted and "
                               "forgiving, and you do not hold grudges once an apology is made. "
                               "You are protective of the weak and you will defend a friend or a "
                               "cause to the end.  You enjoy the finer things in life, and you "
                               "know how to make any occasion special. Your honesty, vitality "
                               "and sense of fun make you a much loved friend and partner.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You have a violent temper. When your pride is wounded you may "
                               "roar first and think afterward, saying things you soon regret.  "
                               "You can be bossy and domineering, expecting others to follow "
                               "your orders without question. You love praise and attention so "
                               "much that you may sulk when the spotlight moves to someone else. "
                               "You can be vain and arrogant, and you sometimes find it hard to "
                               "admit that you are wrong.  You may be extravagant, spending too "
                               "much on show and luxury. Your need to be admired can make you "
                               "easy to flatter and slow to hear honest criticism. You can be "
                               "intolerant of people who do not share your views, and stubborn "
                               "when challenged.")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "8 & 9")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Gold")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Sunday")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Aries & Sagittarius")),
          // born: 15 Aug 1769, 5 Aug 1930, 4 Aug 1961, 6 Aug 1928, 19 Aug 1883, 26 Jul 1943
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "Napoleon Bonaparte, Neil Armstrong, Barack Obama, Andy Warhol, "
                               "Coco Chanel, Mick Jagger")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Ruby")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Fixed"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Virgo")),
         {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Earth")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Mercury")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are very modest and shy, and you would rather let your work "
                               "speak for itself. You are practical, hard working and reliable, "
                               "and you pay close attention to every detail.  You have a sharp, "
                               "logical and analytical mind and you are good at solving problems "
                               "that puzzle others. You are helpful and kind, and you quietly "
                               "serve others without seeking praise. You are neat, tidy and well "
                               "organised, and you keep your home and work in good order. Your "
                               "honesty and sense of duty make you a trusted friend and "
                               "colleague.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "Your need for neatness and order can make you fussy and hard to "
                               "please.  You are very critical, both of yourself and others, and "
                               "you may nag about little flaws. You worry too much about health "
                               "and minor details. You may be too reserved to show your "
                               "feelings. Your high standards can make you a perfectionist who "
                               "is never satisfied.")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "3 & 5")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Blue")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Wednesday")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Capricorn & Taurus")),
          // born: 26 Aug 1910, 29 Aug 1958, 9 Sep 1828, 15 Sep 1890, 8 Sep 1841
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "Mother Teresa, Michael Jackson, Leo Tolstoy, Agatha Christie, "
                               "Antonin Dvorak")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Sapphire")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Mutable"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Libra")),
         {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Air")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Venus")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are highly diplomatic and tactful, and you always look for a "
                               "peaceful way to settle a disagreement. You are charming, "
                               "courteous and sociable, and people enjoy your company.  You have "
                               "a strong sense of justice and fair play, and you will stand up "
                               "for anyone who is treated unfairly. You love beauty and harmony "
                               "in all its forms, and you have a refined taste in art, music, "
                               "fashion and design. You are romantic and affectionate, and you "
                               "give your best in close partnerships.  You are a good listener "
                               "who can see every side of a question before giving a view. You "
                               "are easygoing and gracious, and make guests feel welcome. Your "
                               "gentle, cooperative nature helps you bring people together and "
                               "build lasting friendships.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You cannot take make decisions easily, and you may weigh every "
                               "option until the chance slips away.  You hate conflict so much "
                               "that you might agree with others just to keep the peace. You are "
                               "easily swayed by other people's views. You may be vain about "
                               "your appearance, and self-indulgent when life is easy. Your wish "
                               "to please everyone can leave you seeming shallow.")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "6 & 9")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Blue")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Friday")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Aquarius and Gemini")),
          // born: 2 Oct 1869, 9 Oct 1940, 16 Oct 1854, 15 Oct 1844, 17 Oct 1915
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "Mahatma Gandhi, John Lennon, Oscar Wilde, Friedrich Nietzsche, "
                               "Arthur Miller")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Opal")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Cardinal"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Scorpio")),
         {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Water")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Pluto and Mars")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are intense and passionate, and you put your whole heart "
                               "into everything you do. You are determined and strong willed, "
                               "and once you set a goal you pursue it with great patience.  You "
                               "are perceptive and intuitive, and you can see through pretence "
                               "and uncover hidden truths. You are loyal and devoted to the few "
                               "people you truly trust, and you will protect them fiercely. You "
                               "are brave and resourceful in any crisis, and you often find "
                               "strength where others see none.  You are able to keep secrets "
                               "safely and you always respect the privacy of others. You have a "
                               "powerful ability to transform yourself and start again after a "
                               "loss. Your magnetic presence and great depth of feeling draw "
                               "others to you.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "Your bluntness may hurt friends, and you often speak with a "
                               "sting that is hard to forget.  You can be jealous and "
                               "possessive, and you may find it hard to trust even those closest "
                               "to you. You are secretive and you may hide your true feelings "
                               "behind a cool mask. When you are hurt you can be vengeful, and "
                               "you rarely forget or forgive a wrong done to you.  You may "
                               "become obsessive and stubborn, refusing to let go of a plan or a "
                               "feeling. Your need for control can make you cold, suspicious and "
                               "manipulative.")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "2 & 4")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Burgundy and Black")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Tuesday")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Cancer & Pisces")),
          // born: 25 Oct 1881, 7 Nov 1867, 28 Oct 1955, 27 Oct 1858, 14 Nov 1889
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "Pablo Picasso, Marie Curie, Bill Gates, Theodore Roosevelt, "
                               "Jawaharlal Nehru")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Topaz")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Fixed"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Sagittarius")),
         {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Fire")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Jupiter")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are a happy go lucky person with a bright outlook on life, "
                               "and you believe that things will turn out well in the end. You "
                               "are honest, open and straightforward, and you always say exactly "
                               "what you mean.  You love freedom, travel and adventure, and you "
                               "are always eager to explore new places, ideas and cultures. You "
                               "are generous and good natured, and you are quick to help anyone "
                               "who is in need. You have a lively sense of humour and you can "
                               "find something to laugh about in almost any situation.  You are "
                               "curious and philosophical, and you enjoy long conversations "
                               "about religion, law, education and the meaning of life. You are "
                               "enthusiastic and optimistic, and your cheerful, adventurous "
                               "spirit inspires others to aim high. You are broad minded and "
                               "tolerant of people whose views differ from your own. Your "
                               "friendly and carefree charm makes you popular wherever you go.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You may be too outspoken, and your blunt honesty can hurt people "
                               "without your meaning to.  You are restless and impatient, and "
                               "you might promise more than you deliver. You dislike routine and "
                               "responsibility, and you may run from commitment. You can be "
                               "careless with money and tactless in public.  Your love of risk "
                               "may lead you to gamble on luck rather than plan for the future.")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "5 & 7")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Purple")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Thursday")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Aries & Leo")),
          // born: 30 Nov 1874, 5 Dec 1901, 30 Nov 1835, 16 Dec 1775, 12 Dec 1915,
          //       10 Dec 1830, 18 Dec 1946
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "Winston Churchill, Walt Disney, Mark Twain, Jane Austen, "
                               "Frank Sinatra, Emily Dickinson, Steven Spielberg")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Turquoise")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Mutable"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Capricorn")),
         {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Earth")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Saturn")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are people with great ambition and determination, and you "
                               "set your sights on long term goals. You are disciplined, patient "
                               "and hard working, and you are willing to climb slowly and "
                               "steadily toward success.  You are practical, sensible and "
                               "responsible, and others rely on you to get things done properly. "
                               "You have a dry and witty sense of humour that often surprises "
                               "those who think you are serious. You are loyal and dependable, "
                               "and you take your duties to family and friends very seriously.  "
                               "You are careful with money and good at planning for the future. "
                               "You respect tradition and experience, and you learn from the "
                               "wisdom of those who came before you. Your quiet strength and "
                               "self control carry you safely through hard times.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are very rigid in your views, and you can be slow to welcome "
                               "new ideas or different ways of doing things.  You may be "
                               "pessimistic, expecting the worst and seeing problems before "
                               "possibilities. You can be cold and aloof, hiding your feelings "
                               "behind a wall of reserve. You may put work ahead of family and "
                               "friends, and forget to relax and enjoy yourself. You can be "
                               "stubborn and overly concerned with status, money and what others "
                               "think of you.  Your ambition may make you ruthless or miserly, "
                               "and you can be unforgiving of any weakness in others.")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "8, 2")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Brown")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Saturday")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Taurus & Virgo")),
          // born: 4 Jan 1643 (25 Dec 1642 O.S.), 15 Jan 1929, 8 Jan 1935, 17 Jan 1706,
          //       27 Dec 1822, 8 Jan 1947, 26 Dec 1893
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "Isaac Newton, Martin Luther King Jr., Elvis Presley, "
                               "Benjamin Franklin, Louis Pasteur, David Bowie, Mao Zedong")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Garnet")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Cardinal"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Aquarius")),
         {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Air")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Uranus and Saturn")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are magnetic in nature, and people are drawn to your "
                               "original mind and friendly manner. You are independent and "
                               "inventive, and you enjoy finding new and better ways of doing "
                               "things.  You welcome change and progress with open arms. You are "
                               "humanitarian at heart, and you care very deeply about fairness, "
                               "freedom and the welfare of the wider world. You are intelligent "
                               "and open minded, and you can talk with people from every walk of "
                               "life. You are loyal to your friends and to the causes you "
                               "believe in.  You are tolerant of others' differences and you "
                               "never judge people by appearances. You think far ahead of your "
                               "time, and your ideas often inspire those around you. Your "
                               "honesty, idealism and unconventional spirit make you a true and "
                               "valued friend.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You do not make friends easily on a deep level, and you may keep "
                               "even those closest to you at a distance.  You can be detached "
                               "and unemotional, preferring ideas to feelings. You are stubborn "
                               "in your opinions and you may refuse to listen once your mind is "
                               "made up. You can be unpredictable and rebellious, breaking rules "
                               "simply to prove that you can. You may seem aloof or cold to "
                               "those who want warmth and reassurance.  You dislike being told "
                               "what to do, and you can be contrary and tactless. Your love of "
                               "freedom may make you avoid commitment and responsibility. At "
                               "times you can be eccentric, and your odd habits may puzzle the "
                               "people who love you most.")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "1, 7")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Violet")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Wednesday")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Taurus & Virgo")),
          // born: 12 Feb 1809, 12 Feb 1809, 27 Jan 1756, 7 Feb 1812, 6 Feb 1945
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "Abraham Lincoln, Charles Darwin, Wolfgang Amadeus Mozart, "
                               "Charles Dickens, Bob Marley")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Amethyst")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Fixed"))}},
        {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Pisces")),
         {QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Water")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Neptune and Jupiter")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You are very adjusting, friendly and easy to get along with, and "
                               "you accept people just as they are. You are compassionate and "
                               "kind, and you feel deeply for anyone who is suffering.  You are "
                               "imaginative and artistic, and you often have a gift for music, "
                               "poetry, painting or dance. You are intuitive and sensitive, and "
                               "you can pick up on feelings that others miss. You are generous "
                               "and selfless, and you will give your time and help without "
                               "expecting anything in return.  You are gentle and romantic, and "
                               "you bring tenderness to every relationship. You have a rich "
                               "inner world and a spiritual outlook on life. Your patience and "
                               "understanding make you a trusted friend and confidant.")),
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "You want people to sympathize with you, and you may play the "
                               "victim when life gets hard.  You can be indecisive and easily "
                               "led, and you may drift without a clear direction. You tend to "
                               "escape from harsh reality into daydreams and fantasies. You are "
                               "over sensitive and easily hurt, and you may be too trusting of "
                               "people who take advantage of you.  Your lack of discipline can "
                               "leave plans unfinished and bills unpaid.")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "2, 6")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Sea green")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Friday")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Taurus & Virgo")),
          // born: 14 Mar 1879, 22 Feb 1732, 6 Mar 1475, 1 Mar 1810, 7 Mar 1875
          QStringLiteral(QT_TRANSLATE_NOOP(
              "SignCatalogue", "Albert Einstein, George Washington, Michelangelo Buonarroti, "
                               "Frederic Chopin, Maurice Ravel")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Aquamarine")),
          QStringLiteral(QT_TRANSLATE_NOOP("SignCatalogue", "Mutable"))}},
    }};
    // Returns a reference to the function-local static, so every caller reads the same object and
    // no table is copied. The initializer above runs only on the first call, and C++ makes
    // concurrent first calls wait for it to finish. The reference stays valid for the rest of the
    // program.
    return table;
}
