// The starter bank that ships with the program: four short chapters of
// real questions and a terminology library of their terms, so that a new
// user has something to study and to try every window on.
#include "bankmaker.h"

namespace bankmaker {

namespace {

// Ties one chapter name to the bank so each call adds one question to that chapter. A chapter
// function makes one Adder and calls it once per question, so questions keep the order they are
// written in.
struct Adder {
    // Reference to the bank being filled. Each Adder lives only inside a chapter function, so it
    // never outlives the bank it points to.
    Bank& bank;
    // Copied into every question's chapter field. Each chapter function passes the same ch it
    // appended to bank.chapters, which keeps the two names identical.
    QString chapter;

    // answer is the letter of the right option among a to d, and level is a difficulty digit. Both
    // are short ASCII literals read as Latin-1. memo and teach default to empty strings, so a call
    // with seven arguments has no memo and no teach text.
    void operator()(const QString& question, const QString& a, const QString& b, const QString& c,
                    const QString& d, const char* answer, const char* level,
                    const QString& memo = QString(), const QString& teach = QString())
    {
        Question q;
        q.question = question;
        q.a = a;
        q.b = b;
        q.c = c;
        q.d = d;
        q.answer = QString::fromLatin1(answer);
        q.level = QString::fromLatin1(level);
        q.chapter = chapter;
        q.memo = memo;
        q.teach = teach;
        // Every starter question gets the same remember value "R"; no call can change it.
        q.remember = QStringLiteral("R");
        // Appended, not inserted. Question order within and across chapters therefore follows the
        // call order in sampleBank.
        bank.questions.append(q);
    }
};

// Adds the chapter name before any question, then sixteen questions. sampleBank calls it first, so
// its first question ends up at index 0.
void earthScience(Bank& bank)
{
    const QString ch = QStringLiteral("Earth Science");
    bank.chapters << ch;
    Adder q{bank, ch};
    // Answer B, Lava. It is one of only two starter questions with a teach text, and that text
    // describes the picture sampleBank attaches to question 0.
    q("What is molten rock called once it has reached the Earth's surface?",
      "Magma", "Lava", "Basalt", "Obsidian", "B", "1",
      "Below ground molten rock is magma; once it erupts onto the surface it is called lava.",
      "Volcanoes form where magma rises through weaknesses in the crust. The picture shows a "
      "stratovolcano, built up from alternating layers of lava and ash.");
    // Eight arguments: a memo is given, and teach is left empty by its default. Answer C, Mantle.
    q("Which layer of the Earth lies directly beneath the crust?",
      "Outer core", "Inner core", "Mantle", "Troposphere", "C", "1",
      "Crust, mantle, outer core, inner core, from the outside in. The mantle makes up about "
      "84 percent of the Earth's volume.");
    q("Which type of rock forms when magma or lava cools and hardens?",
      "Igneous", "Sedimentary", "Metamorphic", "Evaporite", "A", "1",
      "Granite (cooled slowly underground) and basalt (cooled quickly at the surface) are both igneous.");
    q("What does the moment magnitude scale measure?",
      "The hardness of minerals", "The energy released by an earthquake",
      "The strength of hurricanes", "The depth of the ocean floor", "B", "1",
      "It replaced the older Richter scale for large earthquakes. Each whole step is about 32 "
      "times more energy.");
    q("Which mineral is rated 10, the hardest, on the Mohs scale?",
      "Quartz", "Topaz", "Corundum", "Diamond", "D", "1",
      "Talc 1, gypsum 2, calcite 3, fluorite 4, apatite 5, orthoclase 6, quartz 7, topaz 8, "
      "corundum 9, diamond 10.");
    // Level 2. Two of the wrong options, Gondwana and Laurasia, are the halves the memo says
    // Pangaea split into.
    q("What is the name of the supercontinent that began to break apart about 200 million years ago?",
      "Gondwana", "Laurasia", "Rodinia", "Pangaea", "D", "2",
      "Pangaea split first into Laurasia in the north and Gondwana in the south. Rodinia is a much "
      "older supercontinent.");
    q("Which gas makes up about 78 percent of the Earth's atmosphere?",
      "Oxygen", "Nitrogen", "Carbon dioxide", "Argon", "B", "1",
      "Dry air is roughly 78% nitrogen, 21% oxygen and 0.9% argon; carbon dioxide is about 0.04%.");
    // Answer A, so the correct option need not be the last one; the letter alone marks it.
    q("In which layer of the atmosphere does almost all weather occur?",
      "Troposphere", "Stratosphere", "Mesosphere", "Thermosphere", "A", "1",
      "The troposphere reaches from the ground to about 12 km (higher at the equator, lower at the poles).");
    q("Which instrument measures air pressure?",
      "Hygrometer", "Anemometer", "Barometer", "Thermometer", "C", "1",
      "A hygrometer measures humidity and an anemometer measures wind speed.");
    q("A long, narrow, steep-sided inlet of the sea carved by a glacier is called a:",
      "Fjord", "Delta", "Lagoon", "Atoll", "A", "1",
      "Norway, Chile, New Zealand and Greenland are known for their fjords.");
    q("Which kind of plate boundary forms the mid-ocean ridges?",
      "Convergent", "Transform", "Subduction", "Divergent", "D", "2",
      "At divergent boundaries plates move apart and new oceanic crust forms, as along the "
      "Mid-Atlantic Ridge.");
    q("Stalactites and stalagmites in limestone caves are made mostly of which mineral?",
      "Halite", "Calcite", "Feldspar", "Mica", "B", "2",
      "Water carrying dissolved calcium carbonate drips, loses carbon dioxide and leaves calcite behind. "
      "Stalactites hang from the ceiling; stalagmites rise from the floor.");
    q("What is the boundary between the Earth's crust and the mantle called?",
      "The Gutenberg discontinuity", "The Lehmann discontinuity",
      "The Mohorovicic discontinuity (Moho)", "The Conrad discontinuity", "C", "2",
      "The Gutenberg discontinuity lies between the mantle and the outer core; the Lehmann "
      "discontinuity between the outer and inner core.");
    q("The ozone layer, which absorbs most of the Sun's ultraviolet light, lies mainly in the:",
      "Troposphere", "Stratosphere", "Exosphere", "Thermosphere", "B", "2",
      "Most ozone is found between about 15 and 35 km above the ground.");
    q("Which scale rates tornadoes by the damage they cause?",
      "Saffir-Simpson scale", "Beaufort scale", "Enhanced Fujita scale", "Mercalli scale", "C", "2",
      "Saffir-Simpson rates hurricanes, Beaufort rates wind force at sea, Mercalli rates earthquake "
      "shaking. CodeRQ");
    // Seven arguments, so both memo and teach stay empty.
    q("Which tall, towering cloud brings thunderstorms, heavy rain and sometimes hail?",
      "Cirrus", "Stratus", "Altostratus", "Cumulonimbus", "D", "1");
}

// Second chapter, seventeen questions. They follow the sixteen Earth Science ones, at indexes 16
// to 32 of bank.questions.
void worldGeography(Bank& bank)
{
    const QString ch = QStringLiteral("World Geography");
    bank.chapters << ch;
    Adder q{bank, ch};
    q("What is the longest river in South America?",
      "Parana", "Orinoco", "Amazon", "Sao Francisco", "C", "1",
      "The Amazon also carries more water than any other river on Earth.");
    q("Which is the largest ocean?",
      "Atlantic Ocean", "Indian Ocean", "Arctic Ocean", "Pacific Ocean", "D", "1",
      "The Pacific covers about a third of the Earth's surface, more than all the land together.");
    q("What is the capital of Australia?",
      "Sydney", "Canberra", "Melbourne", "Perth", "B", "1",
      "Canberra was purpose-built as a compromise between Sydney and Melbourne.");
    q("Mount Kilimanjaro, the highest mountain in Africa, is in which country?",
      "Tanzania", "Kenya", "Uganda", "Ethiopia", "A", "1",
      "Kilimanjaro rises to 5,895 m and can be seen from Kenya, just across the border.");
    q("Which is the largest hot desert in the world?",
      "Gobi", "Kalahari", "Arabian", "Sahara", "D", "1",
      "Counting cold deserts, Antarctica and the Arctic are larger still.");
    // No memo; this question has only its options and answer B.
    q("The Strait of Gibraltar joins the Atlantic Ocean to which sea?",
      "Red Sea", "Mediterranean Sea", "Black Sea", "Caspian Sea", "B", "1");
    q("What is the capital of Canada?",
      "Toronto", "Montreal", "Ottawa", "Vancouver", "C", "1",
      "Ottawa lies in Ontario, on the river of the same name, across from Gatineau in Quebec.");
    // The question is two adjacent literals joined into one string. The trailing space in the
    // first keeps "a" and "boundary" apart.
    q("Which mountain range runs north to south across Russia and is traditionally taken as a "
      "boundary between Europe and Asia?",
      "The Ural Mountains", "The Carpathians", "The Altai", "The Pyrenees", "A", "2",
      "The Pyrenees separate France and Spain; the Carpathians arc through Central and Eastern Europe.");
    q("Lake Titicaca lies on the border between Peru and which other country?",
      "Chile", "Bolivia", "Ecuador", "Argentina", "B", "2",
      "At about 3,800 m it is often called the highest navigable lake in the world.");
    q("Which is the smallest country in the world by area?",
      "Monaco", "San Marino", "Vatican City", "Liechtenstein", "C", "1",
      "Vatican City covers about 0.44 square kilometres; Monaco, the runner-up, about 2.");
    q("Into which sea does the Danube flow?",
      "Black Sea", "Adriatic Sea", "Baltic Sea", "North Sea", "A", "2",
      "The Danube flows through or along ten countries, more than any other river.");
    // Answer D, The Equator. Option B is a line of longitude, which the memo points out.
    q("Which line of latitude lies at 0 degrees?",
      "The Tropic of Cancer", "The Prime Meridian", "The Arctic Circle", "The Equator", "D", "1",
      "The Prime Meridian is 0 degrees of longitude, not latitude.");
    q("Which river flows through Baghdad?",
      "Euphrates", "Tigris", "Jordan", "Nile", "B", "2",
      "The Tigris and the Euphrates meet in southern Iraq to form the Shatt al-Arab.");
    q("Which country spans both Europe and Asia, with its largest city, Istanbul, on both continents?",
      "Greece", "Georgia", "Turkey", "Cyprus", "C", "1",
      "The Bosphorus strait runs through Istanbul and divides its European and Asian sides.");
    q("What is the capital of Iceland?",
      "Oslo", "Helsinki", "Torshavn", "Reykjavik", "D", "1",
      "Torshavn is the capital of the Faroe Islands.");
    q("The Atacama, one of the driest deserts on Earth, lies mainly in which country?",
      "Chile", "Peru", "Argentina", "Mexico", "A", "2",
      "Some weather stations in the Atacama have never recorded rain. NTQ");
    q("Which sea lies between Italy's east coast and the Balkan Peninsula?",
      "Tyrrhenian Sea", "Ligurian Sea", "Ionian Sea", "Adriatic Sea", "D", "2",
      "The Tyrrhenian Sea lies off Italy's west coast; the Ionian Sea lies to the south of the Adriatic.");
}

// Third chapter, sixteen questions, at indexes 33 to 48.
void basicChemistry(Bank& bank)
{
    const QString ch = QStringLiteral("Basic Chemistry");
    bank.chapters << ch;
    Adder q{bank, ch};
    q("What is the chemical symbol for gold?",
      "Ag", "Au", "Gd", "Go", "B", "1",
      "Au comes from the Latin aurum. Ag (argentum) is silver.");
    q("What is the pH of pure water at 25 degrees Celsius?",
      "0", "5", "7", "14", "C", "1",
      "7 is neutral; lower values are acidic and higher values basic (alkaline).");
    q("Which particle carries a negative electric charge?",
      "Electron", "Proton", "Neutron", "Positron", "A", "1",
      "Protons are positive, neutrons have no charge, and the positron is the electron's positive antiparticle.");
    // Answer D, 6. Option B, 12, is the mass number the memo also mentions, so it sits among the
    // options as a near miss.
    q("What is the atomic number of carbon?",
      "4", "12", "14", "6", "D", "1",
      "Carbon has 6 protons. The most common isotope, carbon-12, has a mass number of 12.");
    q("What is the chemical formula of table salt?",
      "KCl", "NaCl", "NaOH", "CaCl2", "B", "1",
      "Sodium chloride. KCl is potassium chloride, sometimes sold as a salt substitute.");
    q("Which element has the chemical symbol Fe?",
      "Iron", "Fluorine", "Fermium", "Lead", "A", "1",
      "From the Latin ferrum. Fluorine is F, fermium is Fm and lead is Pb.");
    // Powers of ten are written with plain x and ^ so the literal stays ASCII. The memo names what
    // each wrong value is.
    q("Avogadro's number, the number of particles in one mole, is approximately:",
      "3.00 x 10^8", "6.63 x 10^-34", "6.02 x 10^23", "9.81", "C", "2",
      "3.00 x 10^8 m/s is the speed of light, 6.63 x 10^-34 J s is Planck's constant and 9.81 m/s2 "
      "is the acceleration due to gravity.");
    q("Which gas is given off when zinc reacts with hydrochloric acid?",
      "Oxygen", "Chlorine", "Carbon dioxide", "Hydrogen", "D", "2",
      "Zn + 2HCl -> ZnCl2 + H2. A lit splint held in the gas gives a squeaky pop.");
    q("Which group of the periodic table holds the noble gases?",
      "Group 1", "Group 2", "Group 17", "Group 18", "D", "1",
      "Helium, neon, argon, krypton, xenon and radon. Group 1 holds the alkali metals and group 17 "
      "the halogens.");
    q("What kind of bond forms when two atoms share a pair of electrons?",
      "Ionic bond", "Covalent bond", "Metallic bond", "Hydrogen bond", "B", "1",
      "In an ionic bond electrons are transferred from one atom to the other rather than shared.");
    // No memo or teach; seven arguments.
    q("A solution with a pH of 3 is:",
      "Acidic", "Neutral", "Basic (alkaline)", "Saturated", "A", "1");
    q("What is the most abundant element in the Earth's crust by mass?",
      "Silicon", "Oxygen", "Iron", "Aluminium", "B", "2",
      "Oxygen makes up about 46% of the crust by mass, silicon about 28%.");
    q("Which of these is a physical change rather than a chemical one?",
      "Burning wood", "Rusting iron", "Melting ice", "Baking bread", "C", "1",
      "Melting changes only the state of the water; no new substance is formed.");
    // No memo; both optional texts default to empty.
    q("Which is the lightest chemical element?",
      "Helium", "Lithium", "Hydrogen", "Carbon", "C", "1");
    q("Which compound is commonly called baking soda?",
      "Sodium chloride", "Calcium carbonate", "Sodium hydroxide", "Sodium hydrogen carbonate", "D", "2",
      "NaHCO3, also called sodium bicarbonate. Heated or mixed with an acid it releases carbon dioxide.");
    // The memo's P1 x V1 = P2 x V2 restates answer B in formula form.
    q("Boyle's law says that, at constant temperature, the volume of a fixed amount of gas is:",
      "Directly proportional to its pressure", "Inversely proportional to its pressure",
      "Independent of its pressure", "Proportional to its mass", "B", "2",
      "P1 x V1 = P2 x V2: double the pressure and the volume halves.");
}

// Fourth and last chapter, sixteen questions, at indexes 49 to 64. The four chapters give 16 + 17
// + 16 + 16 = 65 questions.
void pilotsNotes(Bank& bank)
{
    const QString ch = QStringLiteral("Pilot's Notes");
    bank.chapters << ch;
    Adder q{bank, ch};
    q("What does an aircraft's altimeter show?",
      "Airspeed", "Altitude, worked out from air pressure", "Magnetic heading", "Rate of turn", "B", "1",
      "The altimeter is an aneroid barometer marked in feet; it must be set to the local pressure.");
    q("On a conventional aircraft, which control surface mainly controls pitch?",
      "Elevator", "Rudder", "Ailerons", "Flaps", "A", "1",
      "Elevator: pitch. Ailerons: roll. Rudder: yaw.");
    // No memo; seven arguments.
    q("Which control surfaces mainly control roll?",
      "Rudder", "Elevator", "Ailerons", "Trim tabs", "C", "1");
    // Answer D, 270 degrees. The memo traces the rule: 270 with the last digit dropped gives 27.
    q("The heading of runway 27 is closest to:",
      "027 degrees", "127 degrees", "207 degrees", "270 degrees", "D", "1",
      "Runway numbers are the magnetic heading rounded to the nearest 10 degrees, with the last digit "
      "dropped. The other end of runway 27 is runway 09.");
    // Answer C, 1013.25 hPa. Options B and D are the same pressure in other units, as the memo
    // states.
    q("In the International Standard Atmosphere, the pressure at sea level is:",
      "1000 hPa", "29.92 hPa", "1013.25 hPa", "760 hPa", "C", "2",
      "The same pressure is 29.92 inches or 760 millimetres of mercury.");
    q("Which four forces act on an aircraft in flight?",
      "Lift, gravity, speed and friction", "Lift, weight, thrust and drag",
      "Pitch, roll, yaw and trim", "Thrust, torque, drag and spin", "B", "1",
      "In steady, level flight lift equals weight and thrust equals drag.");
    q("What does VFR stand for?",
      "Variable Flight Range", "Vertical Flight Reference", "Very Fast Route", "Visual Flight Rules", "D", "1",
      "The other set of rules is IFR, Instrument Flight Rules.");
    q("Which word of the phonetic alphabet stands for the letter Q?",
      "Queen", "Quebec", "Quartz", "Quito", "B", "1",
      "... Oscar, Papa, Quebec, Romeo, Sierra, Tango ...");
    // The only call besides the first Earth Science question that passes a teach text, given as
    // the ninth argument after the memo.
    q("A wing stalls when:",
      "It exceeds its critical angle of attack", "The engine stops",
      "The aircraft flies faster than its never-exceed speed",
      "The aircraft climbs above its service ceiling", "A", "2",
      "A wing can stall at any airspeed and in any attitude once the critical angle of attack is "
      "exceeded.",
      "Recovery: lower the nose to reduce the angle of attack, add power, and level the wings with "
      "coordinated rudder.");
    q("In the standard atmosphere, the temperature in the troposphere falls with height by about:",
      "0.5 degrees Celsius per 1,000 ft", "1 degree Celsius per 10,000 ft",
      "2 degrees Celsius per 1,000 ft", "10 degrees Celsius per 1,000 ft", "C", "2",
      "The standard lapse rate is 1.98 degrees Celsius per 1,000 ft, or 6.5 degrees per kilometre.");
    q("Which instrument shows the aircraft's attitude relative to the horizon?",
      "Vertical speed indicator", "Heading indicator", "Turn coordinator", "Attitude indicator", "D", "1",
      "The attitude indicator, or artificial horizon, is driven by a gyroscope.");
    // Answer C. The options mix in the meanings of the other two codes, which the memo lists side
    // by side.
    q("A transponder set to code 7700 signals:",
      "Radio failure", "Unlawful interference (hijacking)", "A general emergency", "A VFR flight", "C", "2",
      "7500 unlawful interference, 7600 radio failure, 7700 emergency.");
    // No memo or teach; seven arguments.
    q("Rotation about the aircraft's vertical axis is called:",
      "Yaw", "Pitch", "Roll", "Slip", "A", "1");
    q("On an airfield without a control tower, what is the pilot's main guide to the surface wind?",
      "The taxiway signs", "The windsock", "The runway lights", "The rotating beacon", "B", "1",
      "A windsock fully extended shows a wind of about 15 knots or more.");
    q("Carburettor icing is most likely in:",
      "Very cold, dry air only", "Humid air between about -10 and +30 degrees Celsius",
      "Air above 10,000 ft only", "Freezing rain only", "B", "2",
      "Fuel evaporation and the pressure drop in the venturi can cool the intake air by 30 degrees or "
      "more, so ice can form even on a warm, damp day.");
    // Answer B. The memo's 1,852 metres matches the glossary entry for "Knot".
    q("A speed of one knot is one:",
      "Statute mile per hour", "Nautical mile per hour", "Kilometre per hour", "Foot per second", "B", "1",
      "A nautical mile is 1,852 metres, about one minute of latitude.");
}

// Appends term and definition pairs in the order written. Only the comments group them by chapter,
// since an entry holds just two strings. Literals are read as UTF-8. There are 9 + 10 + 10 + 8 =
// 37 terms.
void glossary(Bank& bank)
{
    // Captures the bank by reference and appends a two-member brace-initialised entry, term first
    // and definition second. Swapping the arguments would swap the two strings in the bank.
    auto t = [&bank](const char* term, const char* def) {
        bank.terms.append({QString::fromUtf8(term), QString::fromUtf8(def)});
    };
    // Earth Science
    t("Erosion", "The wearing away and carrying off of rock and soil by water, wind or ice.");
    t("Tectonic plate", "One of the large, slowly moving slabs of the Earth's crust and upper mantle.");
    // Shares the magma and lava distinction with the first Earth Science question's memo.
    t("Magma", "Molten rock below the Earth's surface; once it erupts it is called lava.");
    t("Igneous rock", "Rock formed when magma or lava cools and hardens, such as granite and basalt.");
    t("Sedimentary rock", "Rock formed from layers of sand, mud or shells pressed and cemented together "
                          "over a long time, such as sandstone and limestone.");
    t("Metamorphic rock", "Rock changed by heat and pressure deep underground, as limestone becomes marble.");
    t("Epicentre", "The point on the Earth's surface directly above the place where an earthquake starts.");
    // The 1-to-10 range matches the full list in the Mohs question's memo.
    t("Mohs scale", "A scale from 1 (talc) to 10 (diamond) of how hard a mineral is: each mineral "
                    "scratches those below it.");
    t("Pangaea", "The supercontinent that held nearly all the land and began to break apart about "
                 "200 million years ago.");
    // World Geography
    t("Archipelago", "A group or chain of islands, such as the Philippines or the Aegean islands.");
    t("Delta", "A fan of sediment deposited where a river flows into a sea or lake.");
    t("Latitude", "Distance north or south of the Equator, measured in degrees from 0 to 90.");
    // Longitude runs 0 to 180 while latitude, just above, runs 0 to 90.
    t("Longitude", "Distance east or west of the Prime Meridian, measured in degrees from 0 to 180.");
    t("Equator", "The imaginary line around the middle of the Earth, halfway between the poles, at "
                 "latitude 0.");
    t("Prime Meridian", "The line of longitude 0, running from pole to pole through Greenwich in London.");
    t("Fjord", "A long, narrow, deep inlet of the sea between high cliffs, carved by a glacier.");
    t("Peninsula", "Land almost surrounded by water but joined to the mainland on one side, such as Italy.");
    t("Tributary", "A river or stream that flows into a larger river rather than into the sea.");
    t("Monsoon", "A seasonal wind that changes direction and brings a long rainy season, as in South Asia.");
    // Basic Chemistry
    t("Atom", "The smallest part of an element that still has the element's properties: a nucleus of "
              "protons and neutrons with electrons around it.");
    // States the same inverse proportion as answer B of the Boyle's law question.
    t("Boyle's law", "At constant temperature the pressure of a fixed amount of gas is inversely "
                     "proportional to its volume.");
    t("Catalyst", "A substance that speeds up a chemical reaction without being used up by it.");
    t("Isotope", "One of two or more forms of an element with the same number of protons but a "
                 "different number of neutrons.");
    t("Molecule", "Two or more atoms held together by chemical bonds.");
    // The 0-to-14 range and neutral 7 agree with the pH questions' options and memo.
    t("pH", "A scale from 0 to 14 of how acidic or basic a solution is; 7 is neutral.");
    t("Noble gas", "One of the unreactive gases of the last group of the periodic table: helium, neon, "
                   "argon, krypton, xenon and radon.");
    t("Oxidation", "A reaction in which a substance combines with oxygen or loses electrons, as iron "
                   "does when it rusts.");
    t("Periodic table", "The table of the chemical elements arranged by atomic number, with elements "
                        "of similar properties in the same column.");
    t("Solute", "The substance that is dissolved in a solution, as salt is in salt water.");
    // Pilot's Notes
    t("Altimeter", "The instrument that shows the aircraft's height, worked out from the air pressure.");
    t("Angle of attack", "The angle between the wing's chord line and the oncoming airflow.");
    t("Carburettor icing", "Ice that forms in the carburettor's venturi as fuel evaporates and the "
                           "pressure drops, even on a warm, damp day.");
    t("Knot", "A speed of one nautical mile (1,852 metres) per hour.");
    // Uses the same three transponder codes and meanings as the 7700 question's memo.
    t("Squawk", "The four-digit code set on the transponder; 7500 means unlawful interference, 7600 "
                "radio failure and 7700 an emergency.");
    t("Stall", "The sudden loss of lift when the wing meets the air at too great an angle of attack.");
    t("Windsock", "A fabric tube on a pole that shows the direction and rough strength of the surface wind.");
    t("Yaw", "Rotation of an aircraft about its vertical axis, controlled by the rudder.");
}

} // namespace

// The order is fixed: four chapters, then the glossary. bank.chapters therefore holds four names,
// questions run from Earth Science to Pilot's Notes, and the glossary adds only terms.
Bank sampleBank()
{
    Bank bank;
    earthScience(bank);
    worldGeography(bank);
    basicChemistry(bank);
    pilotsNotes(bank);
    // Called last. It touches only bank.terms, so the question indexes set above stay as they are.
    glossary(bank);
    // The first question comes with a picture from the "Pictures" folder.
    bank.questions[0].picture = QStringLiteral("volcano.jpg");
    // Returned by value. qbank's --sample mode assigns it, then sets markRows on it before
    // creating the file.
    return bank;
}

} // namespace bankmaker
