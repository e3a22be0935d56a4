# SPDX-License-Identifier: GPL-3.0-or-later
"""The information texts in French, read by tools/make-bvinfo.py --language fr.

French puts a non-breaking space before : ; ? ! and inside the guillemets; it is written here as
\u00a0 so that the wrapping never breaks a line there. Figures are grouped the same way.
"""

NB = "\u00a0"

SOURCE = ("Organisation mondiale de la Sant\u00e9, aide-m\u00e9moire \u00ab" + NB
          + "Bienfaits du sevrage tabagique pour la sant\u00e9" + NB + "\u00bb")

STEPS = [
    ("20 minutes", "Votre pouls et votre tension art\u00e9rielle baissent."),
    ("12 heures",
     "Le monoxyde de carbone que la fum\u00e9e laisse dans votre sang est revenu \u00e0 un "
     "taux normal."),
    ("2 \u00e0 12 semaines",
     "Le sang circule mieux dans votre corps, et vos poumons fonctionnent mieux."),
    ("1 \u00e0 9 mois", "Vous toussez moins, et vous \u00eates moins souvent \u00e0 bout de souffle."),
    ("1 an",
     "Votre risque de maladie coronarienne est tomb\u00e9 \u00e0 environ la moiti\u00e9 de "
     "celui d'un fumeur."),
    ("5 \u00e0 15 ans",
     "Au cours de ces ann\u00e9es, votre risque d'accident vasculaire c\u00e9r\u00e9bral "
     "redescend \u00e0 celui d'un non-fumeur."),
    ("10 ans",
     "Votre risque de cancer du poumon est environ la moiti\u00e9 de celui d'un fumeur. Les "
     "cancers de la bouche, de la gorge, de l'\u0153sophage, de la vessie, du col de "
     "l'ut\u00e9rus et du pancr\u00e9as deviennent eux aussi moins probables."),
    ("15 ans",
     "Votre risque de maladie coronarienne est d\u00e9sormais celui d'un non-fumeur."),
]

ADDITIVES = [
    "En avril 1994, les grands fabricants am\u00e9ricains de cigarettes ont rendu publique une "
    "liste qu'ils gardaient secr\u00e8te" + NB + ": 599 substances qui peuvent \u00eatre "
    "ajout\u00e9es au tabac des cigarettes fabriqu\u00e9es et vendues aux \u00c9tats-Unis. "
    "Depuis le Comprehensive Smoking Education Act de 1984, ils d\u00e9claraient chaque "
    "ann\u00e9e leurs ingr\u00e9dients ajout\u00e9s au minist\u00e8re am\u00e9ricain de la "
    "Sant\u00e9 (Department of Health and Human Services), mais de fa\u00e7on confidentielle et "
    "jamais marque par marque. La liste a \u00e9t\u00e9 publi\u00e9e le 13" + NB + "avril 1994, "
    "la veille du jour o\u00f9 les dirigeants de sept compagnies de tabac ont t\u00e9moign\u00e9 "
    "devant la sous-commission de la sant\u00e9 de la Chambre des repr\u00e9sentants, "
    "pr\u00e9sid\u00e9e par Henry Waxman. (Sources" + NB + ": Chicago Tribune, 13" + NB
    + "avril 1994" + NB + "; Roanoke Times, 14" + NB + "avril 1994" + NB + "; PBS Frontline.)",
    "Cette liste est une compilation. Elle ne dit pas quelle compagnie ni quelle marque utilise "
    "quel ingr\u00e9dient, et aucune cigarette ne contient les 599. Une marque courante compte "
    "40 additifs ou plus, qui peuvent repr\u00e9senter jusqu'\u00e0 un dixi\u00e8me du poids "
    "d'une cigarette. Avant les ann\u00e9es 1970, les additifs \u00e9taient rarement "
    "employ\u00e9s. (Sources" + NB + ": truth initiative, Fact 22" + NB + "; Cancer Council "
    "Victoria, Tobacco in Australia, section 12.6.)",
    "Beaucoup de noms de la liste semblent inoffensifs" + NB + ": l'acide ac\u00e9tique "
    "(l'acide du vinaigre), le benzald\u00e9hyde (le go\u00fbt d'amande), le concentr\u00e9 de "
    "jus de pomme, l'acide ascorbique (la vitamine C), l'anis, la cire d'abeille, l'extrait de "
    "luzerne, et m\u00eame la teinture d'ambre gris, qui vient du cachalot. Les compagnies "
    "affirmaient que chaque additif \u00e9tait s\u00fbr et que presque tous servaient dans "
    "l'alimentation. Leurs critiques ont r\u00e9pondu qu'un additif alimentaire est "
    "test\u00e9 pour \u00eatre mang\u00e9, pas pour \u00eatre br\u00fbl\u00e9. La combustion "
    "transforme les substances chimiques et en cr\u00e9e de nouvelles, toxiques.",
    "Certains additifs font plus que donner du go\u00fbt. Des compos\u00e9s d'ammoniac comme "
    "l'hydroxyde d'ammonium et le bicarbonate d'ammonium, tous deux sur la liste, "
    "\u00e9l\u00e8vent le pH du tabac" + NB + "; on a avanc\u00e9 que cela augmenterait la part "
    "de nicotine libre dans la fum\u00e9e, la forme que le corps absorbe le plus vite. "
    "(Source" + NB + ": comit\u00e9 scientifique SCENIHR de la Commission europ\u00e9enne, "
    "2010.) Le glyc\u00e9rol et le propyl\u00e8ne glycol gardent le tabac humide, car un tabac "
    "sec donne une fum\u00e9e \u00e2pre. Les sucres, pr\u00e9sents dans de nombreux "
    "m\u00e9langes, d\u00e9gagent en br\u00fblant des ald\u00e9hydes nocifs comme "
    "l'ac\u00e9tald\u00e9hyde et l'acrol\u00e9ine. (Source" + NB + ": Cheah et coll., Tobacco "
    "Regulatory Science, 2018.)",
    "Le menthol, pr\u00e9sent dans de nombreuses marques, rafra\u00eechit et insensibilise la "
    "gorge, si bien qu'une fum\u00e9e \u00e2pre s'inhale plus profond\u00e9ment. Le groupe "
    "d'\u00e9tude de l'Organisation mondiale de la Sant\u00e9 sur le tabac a constat\u00e9 que "
    "le menthol et les autres agents rafra\u00eechissants att\u00e9nuent l'irritation et "
    "peuvent favoriser la d\u00e9pendance chez les nouveaux fumeurs. (Source" + NB
    + ": Talhout et Leventhal, Tobacco Control, 2024.) Toutes les accusations ne tiennent pas, "
    "cependant" + NB + ": le cacao contient de la th\u00e9obromine, qui dilate un peu les voies "
    "respiratoires, mais l'institut n\u00e9erlandais de sant\u00e9 publique RIVM a conclu en "
    "2002 que les quantit\u00e9s ajout\u00e9es aux cigarettes sont trop faibles pour les rendre "
    "plus addictives.",
    "Une \u00e9tude de l'American Journal of Public Health a montr\u00e9 que plus de 100 des 599 "
    "additifs agissent sur l'organisme. Ils peuvent masquer l'odeur de la fum\u00e9e "
    "secondaire, augmenter ou maintenir la dose de nicotine, peut-\u00eatre rendre les "
    "cigarettes plus addictives, et masquer les sympt\u00f4mes des maladies caus\u00e9es par le "
    "tabac. Les auteurs n'ont pas pu dire si ces effets \u00e9taient voulus. (Source" + NB
    + ": Rabinoff et coll., American Journal of Public Health, 2007, volume 97, pages 1981 "
    "\u00e0 1991.)",
    "Ce qui est ajout\u00e9 n'est qu'une partie de l'histoire. La fum\u00e9e d'une cigarette "
    "qui br\u00fble contient plus de 7" + NB + "000 substances chimiques. Au moins 250 "
    "d'entre elles sont connues pour \u00eatre nocives, parmi lesquelles le cyanure "
    "d'hydrog\u00e8ne, le monoxyde de carbone et l'ammoniac, et au moins 69 causent le cancer. "
    "(Source" + NB + ": National Cancer Institute des \u00c9tats-Unis, Harms of Cigarette "
    "Smoking and Health Benefits of Quitting.)",
]

BENEFITS_BEFORE = [
    "Votre corps commence \u00e0 se r\u00e9parer quelques minutes apr\u00e8s votre "
    "derni\u00e8re cigarette, et il continue pendant des ann\u00e9es. L'Organisation mondiale "
    "de la Sant\u00e9 donne les \u00e9tapes ci-dessous, compt\u00e9es depuis la derni\u00e8re "
    "cigarette et tir\u00e9es des travaux du minist\u00e8re am\u00e9ricain de la Sant\u00e9. "
    "La chronologie de sant\u00e9 des Graphiques de progression suit les m\u00eames \u00e9tapes "
    "et montre o\u00f9 vous en \u00eates. (Source" + NB + ": {source}.)",
]

BENEFITS_AFTER = [
    "Le m\u00eame aide-m\u00e9moire compte les ann\u00e9es de vie que l'arr\u00eat fait "
    "regagner, par rapport aux personnes qui continuent de fumer" + NB + ": pr\u00e8s de dix "
    "pour qui arr\u00eate vers 30" + NB + "ans, environ neuf \u00e0 40" + NB + "ans, environ six "
    "\u00e0 50" + NB + "ans et environ trois \u00e0 60" + NB + "ans. Pour qui a d\u00e9j\u00e0 eu "
    "une crise cardiaque, arr\u00eater r\u00e9duit de moiti\u00e9 le risque d'en avoir une "
    "deuxi\u00e8me.",
    "Le rapport du Surgeon General des \u00c9tats-Unis Smoking Cessation (2020) ajoute "
    "qu'arr\u00eater aide \u00e0 tout \u00e2ge et peut ajouter jusqu'\u00e0 une d\u00e9cennie "
    "\u00e0 votre vie. L'arr\u00eat r\u00e9duit le risque de 12 cancers" + NB + ": du poumon, "
    "du larynx, de la bouche et de la gorge, de l'\u0153sophage, du pancr\u00e9as, de la "
    "vessie, de l'estomac, du c\u00f4lon et du rectum, du foie, du col de l'ut\u00e9rus et du "
    "rein, ainsi que la leuc\u00e9mie aigu\u00eb my\u00e9lo\u00efde. Il r\u00e9duit le risque "
    "de maladie cardiaque, d'accident vasculaire c\u00e9r\u00e9bral et de "
    "bronchopneumopathie chronique obstructive (BPCO), il aide les personnes qui ont "
    "d\u00e9j\u00e0 une maladie cardiaque ou une BPCO, et il aide les femmes enceintes et "
    "leurs b\u00e9b\u00e9s.",
    "Les personnes qui arr\u00eatent avant 40" + NB + "ans r\u00e9duisent d'environ 90" + NB
    + "% leur risque de mourir d'une maladie caus\u00e9e par le tabac. (Source" + NB
    + ": American Society of Clinical Oncology, cancer.net.)",
    "Vous \u00eates en bonne compagnie" + NB + ": aux \u00c9tats-Unis, plus de trois adultes "
    "sur cinq qui ont fum\u00e9 un jour ont arr\u00eat\u00e9.",
]

LOW_TAR = [
    "Non. Les cigarettes vendues comme l\u00e9g\u00e8res, douces ou \u00e0 faible teneur en "
    "goudron pr\u00e9sentent les m\u00eames dangers que les autres. Le National Cancer "
    "Institute des \u00c9tats-Unis a examin\u00e9 les donn\u00e9es dans sa monographie 13, "
    "Risks Associated with Smoking Cigarettes with Low Machine-Measured Yields of Tar and "
    "Nicotine (octobre 2001). Sa conclusion" + NB + ": les cigarettes ont beaucoup "
    "chang\u00e9 en cinquante ans, mais pas les maladies qu'elles causent.",
    "Apr\u00e8s les d\u00e9couvertes sur le cancer des ann\u00e9es 1950, les fabricants ont "
    "ajout\u00e9 des filtres et r\u00e9duit de plus de 60" + NB + "% le goudron des cigarettes "
    "am\u00e9ricaines, tel que le mesure une machine \u00e0 fumer. Les chiffres ont "
    "baiss\u00e9 gr\u00e2ce \u00e0 la conception" + NB + ": un papier poreux et de minuscules "
    "trous d'a\u00e9ration dans le filtre laissent l'air diluer la fum\u00e9e qui atteint la "
    "machine. Une personne n'est pas une machine. Les fumeurs bouchent les trous avec les "
    "doigts ou les l\u00e8vres sans le savoir, et comme le corps r\u00e9clame sa dose "
    "habituelle de nicotine, ils inhalent plus profond\u00e9ment, tirent des bouff\u00e9es "
    "plus longues ou plus rapides, ou fument plus de cigarettes par jour. C'est ce qu'on "
    "appelle la compensation, et c'est pourquoi les chiffres de la machine disent peu de chose "
    "de ce qu'un fumeur absorbe. (Source" + NB + ": National Cancer Institute, The Truth "
    "About Light Cigarettes, 2004.)",
    "Les grandes \u00e9tudes concordent. Parmi environ 940" + NB + "000 adultes am\u00e9ricains "
    "suivis par l'American Cancer Society de 1982 \u00e0 1988, tous les fumeurs avaient un "
    "risque de cancer du poumon bien plus \u00e9lev\u00e9 que les anciens fumeurs et les "
    "personnes qui n'avaient jamais fum\u00e9, quelle que soit la teneur en goudron de leur "
    "marque. (Source" + NB + ": Harris, Thun et coll., BMJ, 2004.) Aux \u00c9tats-Unis et en "
    "Grande-Bretagne, le risque de cancer du poumon des fumeurs \u00e2g\u00e9s a continu\u00e9 "
    "d'augmenter des ann\u00e9es 1950 aux ann\u00e9es 1980, alors m\u00eame que les fumeurs "
    "\u00e9taient pass\u00e9s \u00e0 des cigarettes moins fortes. (Source" + NB + ": Thun et "
    "Burns, Tobacco Control, 2001.) Le rapport du Surgeon General de 2014 est all\u00e9 plus "
    "loin" + NB + ": les changements de conception des cigarettes ont provoqu\u00e9 une hausse "
    "de l'ad\u00e9nocarcinome, une forme de cancer du poumon, et il a mis en cause le filtre "
    "ventil\u00e9.",
    "Beaucoup de fumeurs sont pass\u00e9s \u00e0 ces marques au lieu d'arr\u00eater, croyant "
    "avoir fait un choix plus s\u00fbr. La monographie 13 a conclu que pr\u00e9senter ces "
    "cigarettes comme moins risqu\u00e9es \u00e9tait trompeur. Rien ne montre que passer aux "
    "l\u00e9g\u00e8res aide \u00e0 arr\u00eater.",
    "La loi am\u00e9ricaine Family Smoking Prevention and Tobacco Control Act, sign\u00e9e le "
    "22" + NB + "juin 2009, a interdit aux \u00c9tats-Unis les mots light, low et mild sur les "
    "paquets et dans la publicit\u00e9 \u00e0 partir du 22" + NB + "juin 2010. Les fabricants se "
    "sont tourn\u00e9s vers des couleurs, comme les paquets dor\u00e9s ou argent\u00e9s, pour "
    "dire la m\u00eame chose. (Source" + NB + ": National Cancer Institute, Light Cigarettes "
    "and Cancer Risk.) La seule cigarette qui r\u00e9duit votre risque est celle que vous ne "
    "fumez pas.",
]

FAMOUS = [
    "Chacune de ces personnalit\u00e9s est morte d'une maladie que cause le tabac, apr\u00e8s "
    "des ann\u00e9es de forte consommation que les sources publiques attestent. La source de "
    "chaque entr\u00e9e est donn\u00e9e \u00e0 sa suite.",
    "Yul Brynner (1920\u20131985), acteur, Le Roi et moi. A commenc\u00e9 \u00e0 fumer \u00e0 "
    "12" + NB + "ans et fumait parfois cinq paquets par jour" + NB + "; mort d'un cancer du "
    "poumon le 10" + NB + "octobre 1985, \u00e0 65" + NB + "ans. L'American Cancer Society a "
    "diffus\u00e9 pour la premi\u00e8re fois en f\u00e9vrier 1986, quatre mois apr\u00e8s sa "
    "mort, le message contre le tabac qu'il avait enregistr\u00e9. (Los Angeles Times, "
    "20" + NB + "f\u00e9vrier 1986.)",
    "Nat King Cole (1919\u20131965), chanteur et pianiste. Grand fumeur de cigarettes" + NB
    + "; mort d'un cancer du poumon le 15" + NB + "f\u00e9vrier 1965, \u00e0 45" + NB + "ans, "
    "quelques semaines apr\u00e8s l'ablation de son poumon gauche. (New York Daily News, "
    "16" + NB + "f\u00e9vrier 1965.)",
    "Edward R. Murrow (1908\u20131965), journaliste de CBS. Fumeur \u00e0 la cha\u00eene, "
    "environ trois paquets de cigarettes sans filtre par jour" + NB + "; mort d'un cancer du "
    "poumon le 27" + NB + "avril 1965, \u00e0 57" + NB + "ans. (N\u00e9crologie du New York "
    "Times.)",
    "Humphrey Bogart (1899\u20131957), acteur. Grand fumeur et grand buveur, deux causes "
    "connues du cancer de l'\u0153sophage, dont il est mort le 14" + NB + "janvier 1957. "
    "(Entertainment Weekly, 14" + NB + "janvier 1994.)",
    "George VI (1895\u20131952), roi du Royaume-Uni. Grand fumeur de cigarettes" + NB + "; son "
    "poumon gauche a \u00e9t\u00e9 retir\u00e9 pour un cancer en septembre 1951, et il est "
    "mort dans son sommeil d'une thrombose coronaire le 6" + NB + "f\u00e9vrier 1952, \u00e0 "
    "56" + NB + "ans. (Cardiovascular Pathology, 2021.)",
    "Ulysses S. Grant (1822\u20131885), g\u00e9n\u00e9ral et 18e pr\u00e9sident des "
    "\u00c9tats-Unis. Grand fumeur de cigares, qui avait chiqu\u00e9 du tabac plus jeune" + NB
    + "; mort d'un cancer de la langue et de la gorge le 23" + NB + "juillet 1885, \u00e0 "
    "63" + NB + "ans. (Ron Chernow, Grant, 2017.)",
    "Wayne McLaren (1940\u20131992), cavalier de rodéo et mannequin des publicit\u00e9s "
    "Marlboro. A fum\u00e9 un paquet et demi par jour pendant environ 25" + NB + "ans" + NB
    + "; mort d'un cancer du poumon le 22" + NB + "juillet 1992, \u00e0 51" + NB + "ans, "
    "apr\u00e8s avoir fait campagne contre le tabac ses derni\u00e8res ann\u00e9es. (Seattle "
    "Times, 24" + NB + "juillet 1992.)",
    "David McLean (vers 1922\u20131995), acteur des publicit\u00e9s Marlboro \u00e0 partir des "
    "ann\u00e9es 1960. Fumeur depuis la fin des ann\u00e9es 1930" + NB + "; atteint "
    "d'emphys\u00e8me \u00e0 partir de la fin des ann\u00e9es 1980, mort d'un cancer du poumon "
    "en octobre 1995, \u00e0 73" + NB + "ans. (Deseret News, 13" + NB + "septembre 1996.)",
    "Eric Lawson (vers 1941\u20132014), acteur des publicit\u00e9s Marlboro de 1978 \u00e0 1981. "
    "A fum\u00e9 d\u00e8s l'\u00e2ge de 14" + NB + "ans" + NB + "; mort d'insuffisance "
    "respiratoire due \u00e0 une bronchopneumopathie chronique obstructive le 10" + NB
    + "janvier 2014, \u00e0 72" + NB + "ans. (Columbus Dispatch, 29" + NB + "janvier 2014.)",
    "Bill Tuttle (1929\u20131998), voltigeur de la ligue majeure de baseball. A chiqu\u00e9 du "
    "tabac pendant 37" + NB + "ans" + NB + "; ses m\u00e9decins ont dit que c'\u00e9tait la "
    "cause du cancer de la bouche dont il est mort le 27" + NB + "juillet 1998, \u00e0 69" + NB
    + "ans. Ses derni\u00e8res ann\u00e9es, il a \u00e9t\u00e9 le porte-parole du National "
    "Spit Tobacco Education Program. (Tobacco Control, 1998.)",
    "Leonard Nimoy (1931\u20132015), acteur, M. Spock de Star Trek. A fum\u00e9 pendant "
    "37" + NB + "ans et arr\u00eat\u00e9 vers 1985, mais une bronchopneumopathie chronique "
    "obstructive a \u00e9t\u00e9 d\u00e9couverte chez lui en 2013, et il en est mort le "
    "27" + NB + "f\u00e9vrier 2015, \u00e0 83" + NB + "ans. (Centers for Disease Control and "
    "Prevention, Tips From Former Smokers.)",
    "Peter Jennings (1938\u20132005), pr\u00e9sentateur d'ABC News. Avait arr\u00eat\u00e9 "
    "environ vingt ans avant sa mort, mais a dit avoir repris vers les attentats de septembre "
    "2001" + NB + "; mort d'un cancer du poumon le 7" + NB + "ao\u00fbt 2005, \u00e0 67" + NB
    + "ans. (CNN, 8" + NB + "ao\u00fbt 2005.)",
    "George Harrison (1943\u20132001), musicien, les Beatles. A fum\u00e9 de son "
    "adolescence jusqu'en 1997, quand il a \u00e9t\u00e9 soign\u00e9 pour un cancer de la "
    "gorge qu'il attribuait au seul tabac" + NB + "; mort d'un cancer du poumon "
    "g\u00e9n\u00e9ralis\u00e9 le 29" + NB + "novembre 2001, \u00e0 58" + NB + "ans. "
    "(HealthDay, 30" + NB + "novembre 2001.)",
]

MORTALITY = [
    "Le tabagisme tue plus de 480" + NB + "000 Am\u00e9ricains chaque ann\u00e9e, dont plus de "
    "41" + NB + "000 par la fum\u00e9e secondaire. C'est environ un d\u00e9c\u00e8s sur cinq "
    "aux \u00c9tats-Unis, soit environ 1" + NB + "300 d\u00e9c\u00e8s par jour. (Source" + NB
    + ": Centers for Disease Control and Prevention, Tips From Former Smokers.)",
    "Ce chiffre vient du rapport du Surgeon General The Health Consequences of Smoking: 50 "
    "Years of Progress (2014), qui a compt\u00e9 les d\u00e9c\u00e8s de 2005 \u00e0 2009. Le "
    "m\u00eame rapport a constat\u00e9 que plus de 16" + NB + "millions d'Am\u00e9ricains "
    "vivent avec une maladie caus\u00e9e par le tabac, et que les fumeurs perdent en moyenne "
    "plus de dix ans de vie. De 1965 \u00e0 2014, le tabac et la fum\u00e9e secondaire ont "
    "caus\u00e9 environ 20,8" + NB + "millions de d\u00e9c\u00e8s pr\u00e9matur\u00e9s aux "
    "\u00c9tats-Unis. (Source" + NB + ": Centers for Disease Control and Prevention, NIOSH, "
    "Reports from the Surgeon General.)",
    "Le compteur en haut de cette fen\u00eatre compte 400" + NB + "000 d\u00e9c\u00e8s par an, "
    "environ 1" + NB + "095 par jour, soit un toutes les 79" + NB + "secondes. C'\u00e9tait le "
    "chiffre arrondi du gouvernement am\u00e9ricain au milieu des ann\u00e9es 1990" + NB + ": "
    "ses estimations \u00e9taient de 390" + NB + "000 d\u00e9c\u00e8s pour 1985, plus de "
    "434" + NB + "000 pour 1988 et 418" + NB + "690 pour 1990. L'estimation actuelle est plus "
    "\u00e9lev\u00e9e encore, si bien que le vrai nombre depuis le lancement de ce programme "
    "d\u00e9passe d'environ un cinqui\u00e8me celui du compteur.",
    "Estimations pour les \u00c9tats-Unis au fil des ans, en d\u00e9c\u00e8s par an (Morbidity "
    "and Mortality Weekly Report, et rapports du Surgeon General de 1989 et 2014)" + NB + ": "
    "1980, 270" + NB + "000" + NB + "; 1985, 390" + NB + "000" + NB + "; 1990, 418" + NB
    + "690" + NB + "; 1995 \u00e0 1999, environ 440" + NB + "000" + NB + "; 2000 \u00e0 2004, "
    "443" + NB + "000" + NB + "; 2005 \u00e0 2009, environ 480" + NB + "000.",
    "Dans le monde, le tabac tue jusqu'\u00e0 la moiti\u00e9 de ceux qui en consomment" + NB
    + ": plus de 8" + NB + "millions de personnes par an, dont plus de 7" + NB + "millions par "
    "leur propre consommation et plus d'un million qui n'ont jamais fum\u00e9 mais ont "
    "respir\u00e9 la fum\u00e9e des autres. Environ 1,25" + NB + "milliard d'adultes "
    "consommaient du tabac en 2022, un adulte sur cinq, contre un sur trois en 2000. "
    "(Source" + NB + ": Organisation mondiale de la Sant\u00e9, aide-m\u00e9moire sur le tabac "
    "et rapport sur les tendances mondiales du tabagisme, 2024.)",
    "En 2008, l'Organisation mondiale de la Sant\u00e9 estimait que le tabac avait tu\u00e9 "
    "100" + NB + "millions de personnes au XXe si\u00e8cle, et qu'il pourrait en tuer un "
    "milliard au XXIe. (Source" + NB + ": WHO Report on the Global Tobacco Epidemic, 2008.) "
    "Chaque personne qui arr\u00eate, c'est une de moins.",
]
