# SPDX-License-Identifier: GPL-3.0-or-later
"""The information texts in Dutch, written into data/bvinfo.nl by

    tools/make-bvinfo.py --language nl data/bvinfo.nl

They say what the English texts of tools/make-bvinfo.py say. The American quitline of the
English text is left out: it does not help a reader in the Netherlands or Belgium, and no line
for them is among the checked facts these texts are drawn from.
"""

ADDITIVES = [
    "In april 1994 maakten de grote Amerikaanse sigarettenfabrikanten een lijst openbaar die "
    "ze geheim hadden gehouden: 599 stoffen die mogen worden toegevoegd aan de tabak van "
    "sigaretten die in de Verenigde Staten worden gemaakt en verkocht. Sinds de Comprehensive "
    "Smoking Education Act van 1984 meldden ze hun toevoegingen elk jaar aan het Amerikaanse "
    "ministerie van Volksgezondheid, maar vertrouwelijk en nooit per merk. De lijst kwam uit "
    "op 13 april 1994, de dag voordat de topmannen van zeven tabaksbedrijven getuigden voor de "
    "gezondheidssubcommissie van het Huis van Afgevaardigden onder voorzitterschap van Henry "
    "Waxman. (Bronnen: Chicago Tribune, 13 april 1994; Roanoke Times, 14 april 1994; PBS "
    "Frontline.)",
    "De lijst is een verzamellijst. Er staat niet op welk bedrijf of welk merk welk "
    "ingrediënt gebruikt, en geen enkele sigaret bevat ze alle 599. Een gewoon merk heeft 40 of "
    "meer toevoegingen, die tot een tiende van het gewicht van een sigaret kunnen uitmaken. "
    "Vóór de jaren zeventig werden toevoegingen zelden gebruikt. (Bronnen: truth initiative, "
    "Fact 22; Cancer Council Victoria, Tobacco in Australia, paragraaf 12.6.)",
    "Veel namen op de lijst klinken onschuldig: azijnzuur (het zuur in azijn), benzaldehyde "
    "(de smaak van amandelen), appelsapconcentraat, ascorbinezuur (vitamine C), anijs, "
    "bijenwas, luzerne-extract, zelfs ambertinctuur, die van potvissen komt. De bedrijven "
    "zeiden dat elke toevoeging veilig was en dat bijna alle ook in voedsel werden gebruikt. "
    "Hun critici antwoordden dat een voedingsadditief wordt getest om te eten, niet om te "
    "verbranden. Bij verbranding veranderen stoffen en ontstaan er nieuwe, giftige.",
    "Sommige toevoegingen doen meer dan smaak geven. Ammoniakverbindingen zoals "
    "ammoniumhydroxide en ammoniumbicarbonaat, allebei op de lijst, verhogen de pH van tabak; "
    "volgens een hypothese stijgt daardoor het aandeel vrije nicotine in de rook, de vorm die "
    "het lichaam het snelst opneemt. (Bron: wetenschappelijk comité SCENIHR van de Europese "
    "Commissie, 2010.) Glycerol en propyleenglycol houden tabak vochtig, want droge tabak geeft "
    "scherpe rook. Suikers, die in veel melanges zitten, geven bij verbranding schadelijke "
    "aldehyden af, zoals aceetaldehyde en acroleïne. (Bron: Cheah en collega's, Tobacco "
    "Regulatory Science, 2018.)",
    "Menthol, dat in veel merken zit, verkoelt en verdooft de keel, zodat scherpe rook "
    "makkelijker diep in te ademen is. De studiegroep over tabak van de "
    "Wereldgezondheidsorganisatie stelde vast dat menthol en andere verkoelende stoffen de "
    "prikkeling verzachten en nieuwe rokers kunnen helpen verslaafd te raken. (Bron: Talhout en "
    "Leventhal, Tobacco Control, 2024.) Niet elke beschuldiging houdt echter stand: cacao "
    "bevat theobromine, dat de luchtwegen iets verwijdt, maar het RIVM concludeerde in 2002 "
    "dat de hoeveelheden die aan sigaretten worden toegevoegd te klein zijn om ze "
    "verslavender te maken.",
    "Een studie in het American Journal of Public Health vond dat meer dan 100 van de 599 "
    "toevoegingen op het lichaam inwerken. Ze kunnen de geur van meeroken verbergen, de dosis "
    "nicotine verhogen of op peil houden, sigaretten mogelijk verslavender maken en de "
    "klachten verhullen van ziekten die roken veroorzaakt. De auteurs konden niet zeggen of "
    "deze effecten bedoeld waren. (Bron: Rabinoff en collega's, American Journal of Public "
    "Health, 2007, jaargang 97, bladzijden 1981 tot 1991.)",
    "Wat er wordt toegevoegd, is maar een deel van het verhaal. De rook van een brandende "
    "sigaret bevat meer dan 7.000 chemische stoffen. Van minstens 250 daarvan is bekend dat ze "
    "schadelijk zijn, waaronder waterstofcyanide, koolmonoxide en ammoniak, en minstens 69 "
    "veroorzaken kanker. (Bron: US National Cancer Institute, Harms of Cigarette Smoking and "
    "Health Benefits of Quitting.)",
]

SOURCE = "Wereldgezondheidsorganisatie (WHO), factsheet \u201cHealth benefits of smoking cessation\u201d"

BENEFITS_BEFORE = [
    "Uw lichaam begint zich binnen enkele minuten na uw laatste sigaret te herstellen, en het "
    "blijft jarenlang herstellen. De Wereldgezondheidsorganisatie geeft de stappen hieronder, "
    "geteld vanaf de laatste sigaret en gebaseerd op het werk van het Amerikaanse ministerie "
    "van Volksgezondheid. De gezondheidstijdlijn in de voortgangsgrafieken volgt dezelfde "
    "stappen en laat zien hoe ver u al bent. (Bron: {source}.)",
]

STEPS = [
    ("20 minuten", "Uw hartslag en uw bloeddruk dalen."),
    ("12 uur",
     "Het koolmonoxide dat rook in uw bloed achterlaat, is weer gedaald tot een normaal niveau."),
    ("2 tot 12 weken", "Uw bloed stroomt beter door uw lichaam en uw longen werken beter."),
    ("1 tot 9 maanden", "U hoest minder en u bent minder vaak kortademig."),
    ("1 jaar", "Uw risico op coronaire hartziekte is gedaald tot ongeveer de helft van dat van "
     "een roker."),
    ("5 tot 15 jaar",
     "Ergens in deze jaren daalt uw risico op een beroerte tot dat van een niet-roker."),
    ("10 jaar",
     "Uw risico op longkanker is ongeveer de helft van dat van een roker. Kanker van mond, "
     "keel, slokdarm, blaas, baarmoederhals en alvleesklier wordt ook minder waarschijnlijk."),
    ("15 jaar", "Uw risico op coronaire hartziekte is nu dat van een niet-roker."),
]

BENEFITS_AFTER = [
    "Dezelfde factsheet telt de levensjaren die stoppen terugwint, vergeleken met mensen die "
    "blijven roken: bijna tien voor wie rond de 30 stopt, ongeveer negen op 40, ongeveer zes op "
    "50 en ongeveer drie op 60. Wie een hartaanval heeft gehad, halveert door te stoppen de "
    "kans op een tweede.",
    "Het rapport Smoking Cessation van de US Surgeon General (2020) voegt daaraan toe dat "
    "stoppen op elke leeftijd helpt en tot tien jaar aan uw leven kan toevoegen. Het verlaagt "
    "het risico op 12 soorten kanker: van de long, het strottenhoofd, mond en keel, de "
    "slokdarm, de alvleesklier, de blaas, de maag, dikke darm en endeldarm, de lever, de "
    "baarmoederhals en de nier, en acute myeloïde leukemie. Het verlaagt het risico op "
    "hartziekten, beroerte en chronische obstructieve longziekte (COPD), het helpt mensen die "
    "al een hartziekte of COPD hebben, en het helpt zwangere vrouwen en hun baby's.",
    "Wie vóór het veertigste jaar stopt, verkleint het risico om te overlijden aan een ziekte "
    "die door roken komt met ongeveer 90 procent. (Bron: American Society of Clinical "
    "Oncology, cancer.net.)",
    "U bent in goed gezelschap: in de Verenigde Staten is meer dan drie op de vijf "
    "volwassenen die ooit hebben gerookt, gestopt.",
]

LOW_TAR = [
    "Nee. Sigaretten die als light, mild of teerarm worden verkocht, hebben dezelfde gevaren "
    "als elke andere sigaret. Het US National Cancer Institute heeft het bewijs bekeken in "
    "zijn Smoking and Tobacco Control Monograph 13, Risks Associated with Smoking Cigarettes "
    "with Low Machine-Measured Yields of Tar and Nicotine (oktober 2001). De conclusie: "
    "sigaretten zijn in vijftig jaar sterk veranderd, de ziekten die ze veroorzaken niet.",
    "Na de kankerbevindingen van de jaren vijftig voegden de fabrikanten filters toe en "
    "verlaagden ze het teer van Amerikaanse sigaretten, zoals een rookmachine het meet, met "
    "meer dan 60 procent. De cijfers daalden door het ontwerp: poreus papier en piepkleine "
    "ventilatiegaatjes in het filter laten lucht de rook verdunnen die de machine bereikt. "
    "Een mens is geen machine. Rokers bedekken de gaatjes met hun vingers of lippen zonder het "
    "te merken, en omdat het lichaam naar zijn gewone dosis nicotine verlangt, inhaleren ze "
    "dieper, nemen ze grotere of snellere trekjes of roken ze meer sigaretten per dag. Dat "
    "heet compensatie, en daarom zeggen de cijfers van de machine weinig over wat een roker "
    "binnenkrijgt. (Bron: National Cancer Institute, The Truth About Light Cigarettes, 2004.)",
    "De grote studies zijn het eens. Onder ongeveer 940.000 Amerikaanse volwassenen die de "
    "American Cancer Society van 1982 tot 1988 volgde, had elke huidige roker een veel hoger "
    "risico op longkanker dan oud-rokers en mensen die nooit rookten, wat de teerwaarde van "
    "het merk ook was. (Bron: Harris, Thun en collega's, BMJ, 2004.) In de Verenigde Staten en "
    "Groot-Brittannië bleef het longkankerrisico van oudere rokers stijgen van de jaren "
    "vijftig tot de jaren tachtig, hoewel rokers waren overgestapt op sigaretten met lagere "
    "waarden. (Bron: Thun en Burns, Tobacco Control, 2001.) Het rapport van de Surgeon General "
    "uit 2014 ging verder: de veranderingen in het ontwerp van sigaretten leidden tot meer "
    "adenocarcinoom, een vorm van longkanker, en het wees naar het geventileerde filter.",
    "Veel rokers stapten over op deze merken in plaats van te stoppen, in de veronderstelling "
    "dat ze een veiligere keuze hadden gemaakt. Monograph 13 concludeerde dat het misleidend "
    "was om deze sigaretten als minder riskant aan te prijzen. Er is geen bewijs dat "
    "overstappen op light-sigaretten helpt om te stoppen.",
    "De Family Smoking Prevention and Tobacco Control Act, ondertekend op 22 juni 2009, "
    "verbood in de Verenigde Staten vanaf 22 juni 2010 de woorden light, low en mild op "
    "pakjes en in reclame. De fabrikanten gingen over op kleuren, zoals gouden en zilveren "
    "pakjes, om hetzelfde te zeggen. (Bron: National Cancer Institute, Light Cigarettes and "
    "Cancer Risk.) De enige sigaret die uw risico verlaagt, is die u niet rookt.",
]

FAMOUS = [
    "Elk van deze bekende mensen stierf aan een ziekte die tabak veroorzaakt, na jaren van "
    "zwaar gebruik dat openbare bronnen vastleggen. De bron van elke vermelding staat erachter.",
    "Yul Brynner (1920\u20131985), acteur, The King and I. Begon op zijn twaalfde met roken en "
    "rookte soms vijf pakjes per dag; overleed op 10 oktober 1985 aan longkanker, 65 jaar oud. "
    "De American Cancer Society zond zijn waarschuwing tegen roken, die hij had opgenomen, "
    "voor het eerst uit in februari 1986, vier maanden na zijn dood. (Los Angeles Times, "
    "20 februari 1986.)",
    "Nat King Cole (1919\u20131965), zanger en pianist. Een zware sigarettenroker; overleed op "
    "15 februari 1965 aan longkanker, 45 jaar oud, weken nadat zijn linkerlong was verwijderd. "
    "(New York Daily News, 16 februari 1965.)",
    "Edward R. Murrow (1908\u20131965), omroepjournalist bij CBS. Een kettingroker van zo'n "
    "drie pakjes sigaretten zonder filter per dag; overleed op 27 april 1965 aan longkanker, "
    "57 jaar oud. (In memoriam in de New York Times.)",
    "Humphrey Bogart (1899\u20131957), acteur. Een zware roker en een zware drinker, allebei "
    "bekende oorzaken van slokdarmkanker, waaraan hij op 14 januari 1957 overleed. "
    "(Entertainment Weekly, 14 januari 1994.)",
    "Koning George VI (1895\u20131952), koning van het Verenigd Koninkrijk. Een zware "
    "sigarettenroker; in september 1951 werd zijn linkerlong wegens kanker verwijderd, en hij "
    "overleed op 6 februari 1952 in zijn slaap aan een coronaire trombose, 56 jaar oud. "
    "(Cardiovascular Pathology, 2021.)",
    "Ulysses S. Grant (1822\u20131885), generaal en 18e president van de Verenigde Staten. Een "
    "zware sigarenroker die op jongere leeftijd tabak had gepruimd; overleed op 23 juli 1885 "
    "aan kanker van tong en keel, 63 jaar oud. (Ron Chernow, Grant, 2017.)",
    "Wayne McLaren (1940\u20131992), rodeorijder en model in reclames van Marlboro. Rookte "
    "zo'n 25 jaar lang anderhalf pakje per dag; overleed op 22 juli 1992 aan longkanker, "
    "51 jaar oud, nadat hij in zijn laatste jaren campagne tegen roken had gevoerd. (Seattle "
    "Times, 24 juli 1992.)",
    "David McLean (circa 1922\u20131995), acteur in reclames van Marlboro vanaf de jaren "
    "zestig. Roker sinds eind jaren dertig; had vanaf eind jaren tachtig longemfyseem en "
    "overleed in oktober 1995 aan longkanker, 73 jaar oud. (Deseret News, 13 september 1996.)",
    "Eric Lawson (circa 1941\u20132014), acteur in reclames van Marlboro van 1978 tot 1981. "
    "Rookte vanaf zijn veertiende; overleed op 10 januari 2014 aan ademhalingsfalen door "
    "chronische obstructieve longziekte, 72 jaar oud. (Columbus Dispatch, 29 januari 2014.)",
    "Bill Tuttle (1929\u20131998), outfielder in de Major League Baseball. Pruimde 37 jaar "
    "lang tabak; zijn artsen zeiden dat dat de mondkanker veroorzaakte waaraan hij op "
    "27 juli 1998 overleed, 69 jaar oud. In zijn laatste jaren was hij woordvoerder van het "
    "National Spit Tobacco Education Program. (Tobacco Control, 1998.)",
    "Leonard Nimoy (1931\u20132015), acteur, Mr. Spock in Star Trek. Rookte 37 jaar en stopte "
    "rond 1985, maar in 2013 bleek hij chronische obstructieve longziekte te hebben, waaraan "
    "hij op 27 februari 2015 overleed, 83 jaar oud. (Centers for Disease Control and "
    "Prevention, Tips From Former Smokers.)",
    "Peter Jennings (1938\u20132005), nieuwslezer van ABC News. Stopte zo'n twintig jaar voor "
    "zijn dood, maar zei dat hij rond de aanslagen van september 2001 weer had gerookt; "
    "overleed op 7 augustus 2005 aan longkanker, 67 jaar oud. (CNN, 8 augustus 2005.)",
    "George Harrison (1943\u20132001), muzikant, de Beatles. Rookte van zijn tienerjaren tot "
    "1997, toen hij werd behandeld voor keelkanker, die hij naar eigen zeggen puur van het "
    "roken had gekregen; overleed op 29 november 2001 aan uitgezaaide longkanker, 58 jaar oud. "
    "(HealthDay, 30 november 2001.)",
]

MORTALITY = [
    "Het roken van sigaretten doodt elk jaar meer dan 480.000 Amerikanen, van wie meer dan "
    "41.000 door meeroken. Dat is ongeveer één op de vijf sterfgevallen in de Verenigde "
    "Staten, of ongeveer 1.300 sterfgevallen per dag. (Bron: Centers for Disease Control and "
    "Prevention, Tips From Former Smokers.)",
    "Het cijfer komt uit het rapport van de Surgeon General The Health Consequences of "
    "Smoking: 50 Years of Progress (2014), dat de sterfgevallen van 2005 tot 2009 telde. "
    "Hetzelfde rapport vond dat meer dan 16 miljoen Amerikanen leven met een ziekte die door "
    "roken komt, en dat rokers gemiddeld meer dan tien levensjaren verliezen. Van 1965 tot "
    "2014 veroorzaakten roken en meeroken in de Verenigde Staten ongeveer 20,8 miljoen "
    "vroegtijdige sterfgevallen. (Bron: Centers for Disease Control and Prevention, NIOSH, "
    "Reports from the Surgeon General.)",
    "De teller boven in dit venster telt 400.000 doden per jaar, ongeveer 1.095 per dag of één "
    "per 79 seconden. Dat was het afgeronde cijfer van de Amerikaanse overheid halverwege de "
    "jaren negentig: haar schattingen waren 390.000 doden voor 1985, meer dan 434.000 voor "
    "1988 en 418.690 voor 1990. De schatting van nu ligt nog hoger, dus het werkelijke aantal "
    "sinds u dit programma startte is ongeveer een vijfde groter dan de teller laat zien.",
    "Schattingen voor de Verenigde Staten door de jaren heen, doden per jaar (Morbidity and "
    "Mortality Weekly Report en de rapporten van de Surgeon General van 1989 en 2014): 1980: "
    "270.000; 1985: 390.000; 1990: 418.690; 1995 tot 1999: ongeveer 440.000; 2000 tot 2004: "
    "443.000; 2005 tot 2009: ongeveer 480.000.",
    "Wereldwijd doodt tabak tot de helft van de mensen die het gebruiken: meer dan 8 miljoen "
    "mensen per jaar, van wie meer dan 7 miljoen door hun eigen gebruik en meer dan een "
    "miljoen die nooit rookten maar de rook van anderen inademden. Ongeveer 1,25 miljard "
    "volwassenen gebruikten in 2022 tabak, één op de vijf volwassenen, tegen één op de drie in "
    "2000. (Bron: Wereldgezondheidsorganisatie, factsheet Tobacco en rapport over de "
    "wereldwijde trends in tabaksgebruik, 2024.)",
    "In 2008 schatte de Wereldgezondheidsorganisatie dat tabak in de twintigste eeuw "
    "100 miljoen mensen had gedood en in de eenentwintigste een miljard zou kunnen doden. "
    "(Bron: WHO Report on the Global Tobacco Epidemic, 2008.) Iedereen die stopt, is er één "
    "minder.",
]
