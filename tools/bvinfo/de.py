# SPDX-License-Identifier: GPL-3.0-or-later
"""The information texts in German, written into data/bvinfo.de by

    tools/make-bvinfo.py --language de data/bvinfo.de

They say what the English texts of tools/make-bvinfo.py say. The American quitline of the
English text is left out: it does not help a reader in Germany, Austria or Switzerland, and no
line for them is among the checked facts these texts are drawn from.
"""

ADDITIVES = [
    "Im April 1994 legten die großen amerikanischen Zigarettenhersteller eine Liste offen, die "
    "sie bis dahin geheim gehalten hatten: 599 Stoffe, die dem Tabak von Zigaretten zugesetzt "
    "werden dürfen, die in den Vereinigten Staaten hergestellt und verkauft werden. Seit dem "
    "Comprehensive Smoking Education Act von 1984 hatten sie ihre Zusatzstoffe jedes Jahr dem "
    "US-Gesundheitsministerium gemeldet, aber vertraulich und nie nach Marken getrennt. Die "
    "Liste wurde am 13. April 1994 veröffentlicht, einen Tag bevor die Chefs von sieben "
    "Tabakkonzernen vor dem Gesundheitsausschuss des Repräsentantenhauses unter dem Vorsitz "
    "von Henry Waxman aussagten. (Quellen: Chicago Tribune, 13. April 1994; Roanoke Times, "
    "14. April 1994; PBS Frontline.)",
    "Die Liste ist eine Sammelliste. Sie sagt nicht, welcher Hersteller oder welche Marke "
    "welchen Stoff verwendet, und keine Zigarette enthält alle 599. Eine typische Marke hat 40 "
    "oder mehr Zusatzstoffe, die bis zu einem Zehntel des Gewichts einer Zigarette ausmachen "
    "können. Vor den 1970er-Jahren wurden Zusatzstoffe selten verwendet. (Quellen: truth "
    "initiative, Fact 22; Cancer Council Victoria, Tobacco in Australia, Abschnitt 12.6.)",
    "Viele Namen auf der Liste klingen harmlos: Essigsäure (die Säure im Essig), Benzaldehyd "
    "(der Geschmack von Mandeln), Apfelsaftkonzentrat, Ascorbinsäure (Vitamin C), Anis, "
    "Bienenwachs, Luzerneextrakt, sogar Ambratinktur, die von Pottwalen stammt. Die Hersteller "
    "erklärten, jeder Zusatzstoff sei unbedenklich und fast alle würden auch in Lebensmitteln "
    "verwendet. Ihre Kritiker hielten dagegen, dass ein Lebensmittelzusatz für das Essen "
    "geprüft wird, nicht für das Verbrennen. Beim Verbrennen verändern sich Stoffe, und es "
    "entstehen neue, giftige.",
    "Manche Zusatzstoffe tun mehr, als Geschmack zu geben. Ammoniakverbindungen wie "
    "Ammoniumhydroxid und Ammoniumbicarbonat, beide auf der Liste, heben den pH-Wert des "
    "Tabaks; es wurde vermutet, dass dadurch der Anteil an freiem Nikotin im Rauch steigt, der "
    "Form, die der Körper am schnellsten aufnimmt. (Quelle: wissenschaftlicher Ausschuss "
    "SCENIHR der Europäischen Kommission, 2010.) Glycerin und Propylenglykol halten den Tabak "
    "feucht, denn trockener Tabak gibt kratzigen Rauch. Zucker, in vielen Mischungen "
    "enthalten, setzt beim Verbrennen schädliche Aldehyde wie Acetaldehyd und Acrolein frei. "
    "(Quelle: Cheah und Kollegen, Tobacco Regulatory Science, 2018.)",
    "Menthol, in vielen Marken enthalten, kühlt und betäubt den Hals, sodass sich kratziger "
    "Rauch leichter tief einatmen lässt. Die Studiengruppe der Weltgesundheitsorganisation zu "
    "Tabak kam zu dem Schluss, dass Menthol und andere kühlende Stoffe den Reiz lindern und "
    "neuen Rauchern helfen können, abhängig zu werden. (Quelle: Talhout und Leventhal, Tobacco "
    "Control, 2024.) Nicht jeder Vorwurf hält jedoch stand: Kakao enthält Theobromin, das die "
    "Atemwege ein wenig weitet, aber das niederländische Gesundheitsinstitut RIVM kam 2002 zu "
    "dem Schluss, dass die Mengen, die Zigaretten zugesetzt werden, zu klein sind, um ihr "
    "Suchtpotenzial zu erhöhen.",
    "Eine Studie im American Journal of Public Health ergab, dass mehr als 100 der 599 "
    "Zusatzstoffe auf den Körper wirken. Sie können den Geruch von Passivrauch überdecken, die "
    "Nikotindosis erhöhen oder aufrechterhalten, Zigaretten möglicherweise süchtiger machen "
    "und die Beschwerden von Krankheiten verschleiern, die das Rauchen verursacht. Ob diese "
    "Wirkungen beabsichtigt waren, konnten die Autoren nicht sagen. (Quelle: Rabinoff und "
    "Kollegen, American Journal of Public Health, 2007, Band 97, Seiten 1981 bis 1991.)",
    "Was zugesetzt wird, ist nur ein Teil der Geschichte. Der Rauch einer brennenden Zigarette "
    "enthält mehr als 7.000 Chemikalien. Von mindestens 250 ist bekannt, dass sie schädlich "
    "sind, darunter Blausäure, Kohlenmonoxid und Ammoniak, und mindestens 69 verursachen "
    "Krebs. (Quelle: US National Cancer Institute, Harms of Cigarette Smoking and Health "
    "Benefits of Quitting.)",
]

SOURCE = "Weltgesundheitsorganisation (WHO), Faktenblatt \u201eHealth benefits of smoking cessation\u201c"

BENEFITS_BEFORE = [
    "Ihr Körper beginnt sich wenige Minuten nach Ihrer letzten Zigarette zu erholen, und er "
    "erholt sich über Jahre weiter. Die Weltgesundheitsorganisation nennt die folgenden "
    "Schritte, gezählt ab der letzten Zigarette und gestützt auf die Arbeit des "
    "US-Gesundheitsministeriums. Die Gesundheitszeitleiste in den Fortschrittsdiagrammen folgt "
    "denselben Schritten und zeigt, wie weit Sie schon gekommen sind. (Quelle: {source}.)",
]

STEPS = [
    ("20 Minuten", "Puls und Blutdruck sinken."),
    ("12 Stunden",
     "Das Kohlenmonoxid, das der Rauch im Blut hinterlässt, ist wieder auf einem normalen Wert."),
    ("2 bis 12 Wochen",
     "Das Blut fließt besser durch den Körper, und die Lunge arbeitet besser."),
    ("1 bis 9 Monate", "Sie husten weniger und sind seltener kurzatmig."),
    ("1 Jahr", "Ihr Risiko einer koronaren Herzkrankheit ist etwa halb so hoch wie das eines "
     "Rauchers."),
    ("5 bis 15 Jahre",
     "Irgendwann in diesen Jahren sinkt Ihr Schlaganfallrisiko auf das eines Nichtrauchers."),
    ("10 Jahre",
     "Ihr Lungenkrebsrisiko ist etwa halb so hoch wie das eines Rauchers. Auch Krebs in Mund, "
     "Rachen, Speiseröhre, Blase, Gebärmutterhals und Bauchspeicheldrüse wird "
     "unwahrscheinlicher."),
    ("15 Jahre", "Ihr Risiko einer koronaren Herzkrankheit ist nun das eines Nichtrauchers."),
]

BENEFITS_AFTER = [
    "Dasselbe Faktenblatt zählt die Lebensjahre, die der Rauchstopp gegenüber dem "
    "Weiterrauchen zurückgewinnt: fast zehn für alle, die mit etwa 30 aufhören, etwa neun mit "
    "40, etwa sechs mit 50 und etwa drei mit 60. Wer einen Herzinfarkt hatte, halbiert durch "
    "den Rauchstopp das Risiko eines zweiten.",
    "Der Bericht Smoking Cessation des US Surgeon General (2020) fügt hinzu, dass Aufhören in "
    "jedem Alter hilft und das Leben um bis zu zehn Jahre verlängern kann. Es senkt das Risiko "
    "von 12 Krebsarten: Krebs der Lunge, des Kehlkopfs, von Mund und Rachen, der Speiseröhre, "
    "der Bauchspeicheldrüse, der Blase, des Magens, von Dickdarm und Mastdarm, der Leber, des "
    "Gebärmutterhalses und der Niere sowie akute myeloische Leukämie. Es senkt das Risiko von "
    "Herzkrankheiten, Schlaganfall und chronisch obstruktiver Lungenerkrankung (COPD), es hilft "
    "Menschen, die schon an einer Herzkrankheit oder an COPD leiden, und es hilft Schwangeren "
    "und ihren Babys.",
    "Wer vor dem 40. Lebensjahr aufhört, senkt sein Risiko, an einer durch das Rauchen "
    "verursachten Krankheit zu sterben, um etwa 90 Prozent. (Quelle: American Society of "
    "Clinical Oncology, cancer.net.)",
    "Sie sind in guter Gesellschaft: In den Vereinigten Staaten haben mehr als drei von fünf "
    "Erwachsenen, die je geraucht haben, wieder aufgehört.",
]

LOW_TAR = [
    "Nein. Zigaretten, die als leicht, mild oder teerarm verkauft werden, bergen dieselben "
    "Gefahren wie jede andere Zigarette. Das US National Cancer Institute hat die Belege in "
    "seiner Smoking and Tobacco Control Monograph 13, Risks Associated with Smoking Cigarettes "
    "with Low Machine-Measured Yields of Tar and Nicotine (Oktober 2001), geprüft. Sein "
    "Ergebnis: Die Zigaretten haben sich in fünfzig Jahren stark verändert, die Krankheiten, "
    "die sie verursachen, nicht.",
    "Nach den Krebsbefunden der 1950er-Jahre fügten die Hersteller Filter hinzu und senkten "
    "den Teer amerikanischer Zigaretten, wie eine Rauchmaschine ihn misst, um mehr als "
    "60 Prozent. Die Werte sanken wegen der Bauart: Poröses Papier und winzige Luftlöcher im "
    "Filter lassen Luft den Rauch verdünnen, der die Maschine erreicht. Ein Mensch ist aber "
    "keine Maschine. Raucher verdecken die Löcher mit Fingern oder Lippen, ohne es zu merken, "
    "und weil der Körper seine gewohnte Nikotindosis verlangt, inhalieren sie tiefer, ziehen "
    "stärker oder schneller oder rauchen mehr Zigaretten am Tag. Das nennt man Kompensation, "
    "und deshalb sagen die Werte der Maschine wenig darüber, was ein Raucher aufnimmt. "
    "(Quelle: National Cancer Institute, The Truth About Light Cigarettes, 2004.)",
    "Die großen Studien stimmen überein. Unter etwa 940.000 amerikanischen Erwachsenen, die "
    "die American Cancer Society von 1982 bis 1988 begleitete, hatte jeder aktuelle Raucher "
    "ein weit höheres Lungenkrebsrisiko als ehemalige Raucher und Menschen, die nie geraucht "
    "hatten, ganz gleich, welchen Teerwert seine Marke hatte. (Quelle: Harris, Thun und "
    "Kollegen, BMJ, 2004.) In den Vereinigten Staaten und in Großbritannien stieg das "
    "Lungenkrebsrisiko älterer Raucher von den 1950er- bis in die 1980er-Jahre weiter, obwohl "
    "die Raucher zu Zigaretten mit niedrigeren Werten gewechselt waren. (Quelle: Thun und "
    "Burns, Tobacco Control, 2001.) Der Bericht des Surgeon General von 2014 ging weiter: Die "
    "Änderungen der Zigarettenbauart führten zu einer Zunahme des Adenokarzinoms, einer Form "
    "von Lungenkrebs, und er verwies auf den belüfteten Filter.",
    "Viele Raucher wechselten zu diesen Marken, statt aufzuhören, und glaubten, sie hätten "
    "eine sicherere Wahl getroffen. Die Monograph 13 kam zu dem Schluss, dass es irreführend "
    "war, diese Zigaretten als weniger riskant zu bewerben. Es gibt keinen Beleg dafür, dass "
    "der Wechsel zu leichten Zigaretten beim Aufhören hilft.",
    "Der Family Smoking Prevention and Tobacco Control Act, unterzeichnet am 22. Juni 2009, "
    "verbot in den Vereinigten Staaten ab dem 22. Juni 2010 die Wörter light, low und mild auf "
    "Packungen und in der Werbung. Die Hersteller wichen auf Farben aus, etwa goldene und "
    "silberne Packungen, um dasselbe zu sagen. (Quelle: National Cancer Institute, Light "
    "Cigarettes and Cancer Risk.) Die einzige Zigarette, die Ihr Risiko senkt, ist die, die "
    "Sie nicht rauchen.",
]

FAMOUS = [
    "Jeder dieser bekannten Menschen starb an einer Krankheit, die Tabak verursacht, nach "
    "Jahren starken Konsums, den öffentliche Quellen belegen. Die Quelle jedes Eintrags steht "
    "dahinter.",
    "Yul Brynner (1920\u20131985), Schauspieler, Der König und ich. Begann mit 12 zu rauchen "
    "und rauchte zeitweise fünf Packungen am Tag; starb am 10. Oktober 1985 mit 65 Jahren an "
    "Lungenkrebs. Die American Cancer Society sendete seine Warnung vor dem Rauchen, die er "
    "aufgenommen hatte, zum ersten Mal im Februar 1986, vier Monate nach seinem Tod. (Los "
    "Angeles Times, 20. Februar 1986.)",
    "Nat King Cole (1919\u20131965), Sänger und Pianist. Ein starker Zigarettenraucher; starb "
    "am 15. Februar 1965 mit 45 Jahren an Lungenkrebs, Wochen nachdem ihm der linke "
    "Lungenflügel entfernt worden war. (New York Daily News, 16. Februar 1965.)",
    "Edward R. Murrow (1908\u20131965), Rundfunkjournalist bei CBS. Ein Kettenraucher von "
    "etwa drei Packungen filterloser Zigaretten am Tag; starb am 27. April 1965 mit 57 Jahren "
    "an Lungenkrebs. (Nachruf der New York Times.)",
    "Humphrey Bogart (1899\u20131957), Schauspieler. Ein starker Raucher und starker Trinker, "
    "beides bekannte Ursachen des Speiseröhrenkrebses, an dem er am 14. Januar 1957 starb. "
    "(Entertainment Weekly, 14. Januar 1994.)",
    "König Georg VI. (1895\u20131952), König des Vereinigten Königreichs. Ein starker "
    "Zigarettenraucher; im September 1951 wurde ihm wegen Krebs der linke Lungenflügel "
    "entfernt, und er starb am 6. Februar 1952 mit 56 Jahren im Schlaf an einer "
    "Koronarthrombose. (Cardiovascular Pathology, 2021.)",
    "Ulysses S. Grant (1822\u20131885), General und 18. Präsident der Vereinigten Staaten. Ein "
    "starker Zigarrenraucher, der in jüngeren Jahren Tabak gekaut hatte; starb am 23. Juli "
    "1885 mit 63 Jahren an Zungen- und Rachenkrebs. (Ron Chernow, Grant, 2017.)",
    "Wayne McLaren (1940\u20131992), Rodeoreiter und Modell in Marlboro-Werbung. Rauchte etwa "
    "25 Jahre lang anderthalb Packungen am Tag; starb am 22. Juli 1992 mit 51 Jahren an "
    "Lungenkrebs, nachdem er sich in seinen letzten Jahren gegen das Rauchen eingesetzt hatte. "
    "(Seattle Times, 24. Juli 1992.)",
    "David McLean (um 1922\u20131995), Schauspieler in Marlboro-Werbung ab den 1960er-Jahren. "
    "Raucher seit den späten 1930er-Jahren; hatte seit den späten 1980er-Jahren ein Emphysem "
    "und starb im Oktober 1995 mit 73 Jahren an Lungenkrebs. (Deseret News, 13. September "
    "1996.)",
    "Eric Lawson (um 1941\u20132014), Schauspieler in Marlboro-Werbung von 1978 bis 1981. "
    "Rauchte seit seinem 14. Lebensjahr; starb am 10. Januar 2014 mit 72 Jahren an "
    "Atemversagen infolge einer chronisch obstruktiven Lungenerkrankung. (Columbus Dispatch, "
    "29. Januar 2014.)",
    "Bill Tuttle (1929\u20131998), Outfielder in der Major League Baseball. Kaute 37 Jahre "
    "lang Tabak; seine Ärzte sagten, dies habe den Mundhöhlenkrebs verursacht, an dem er am "
    "27. Juli 1998 mit 69 Jahren starb. In seinen letzten Jahren sprach er für das National "
    "Spit Tobacco Education Program. (Tobacco Control, 1998.)",
    "Leonard Nimoy (1931\u20132015), Schauspieler, Mr. Spock in Star Trek. Rauchte 37 Jahre "
    "lang und hörte um 1985 auf, doch 2013 wurde bei ihm eine chronisch obstruktive "
    "Lungenerkrankung festgestellt, an der er am 27. Februar 2015 mit 83 Jahren starb. "
    "(Centers for Disease Control and Prevention, Tips From Former Smokers.)",
    "Peter Jennings (1938\u20132005), Nachrichtensprecher bei ABC News. Hörte etwa zwanzig "
    "Jahre vor seinem Tod auf, sagte aber, er habe um die Anschläge vom September 2001 wieder "
    "geraucht; starb am 7. August 2005 mit 67 Jahren an Lungenkrebs. (CNN, 8. August 2005.)",
    "George Harrison (1943\u20132001), Musiker, die Beatles. Rauchte von seiner Jugend bis "
    "1997, als er wegen Kehlkopfkrebs behandelt wurde, den er nach eigenen Worten allein vom "
    "Rauchen bekommen hatte; starb am 29. November 2001 mit 58 Jahren an gestreutem "
    "Lungenkrebs. (HealthDay, 30. November 2001.)",
]

MORTALITY = [
    "Zigarettenrauchen tötet jedes Jahr mehr als 480.000 Amerikaner, mehr als 41.000 davon "
    "durch Passivrauch. Das ist etwa jeder fünfte Todesfall in den Vereinigten Staaten, oder "
    "etwa 1.300 Todesfälle am Tag. (Quelle: Centers for Disease Control and Prevention, Tips "
    "From Former Smokers.)",
    "Die Zahl stammt aus dem Bericht des Surgeon General The Health Consequences of Smoking: "
    "50 Years of Progress (2014), der die Todesfälle der Jahre 2005 bis 2009 zählte. Derselbe "
    "Bericht ergab, dass mehr als 16 Millionen Amerikaner mit einer durch das Rauchen "
    "verursachten Krankheit leben und dass Raucher im Durchschnitt mehr als zehn Lebensjahre "
    "verlieren. Von 1965 bis 2014 verursachten Rauchen und Passivrauch in den Vereinigten "
    "Staaten etwa 20,8 Millionen vorzeitige Todesfälle. (Quelle: Centers for Disease Control "
    "and Prevention, NIOSH, Reports from the Surgeon General.)",
    "Der Zähler oben in diesem Fenster zählt 400.000 Todesfälle im Jahr, etwa 1.095 am Tag "
    "oder einen alle 79 Sekunden. Das war die gerundete Zahl der amerikanischen Regierung "
    "Mitte der 1990er-Jahre: Ihre Schätzungen lagen bei 390.000 Todesfällen für 1985, mehr "
    "als 434.000 für 1988 und 418.690 für 1990. Die heutige Schätzung liegt noch höher, die "
    "wahre Zahl seit dem Start dieses Programms ist also etwa ein Fünftel größer, als der "
    "Zähler zeigt.",
    "Schätzungen für die Vereinigten Staaten im Lauf der Jahre, Todesfälle im Jahr (Morbidity "
    "and Mortality Weekly Report und die Berichte des Surgeon General von 1989 und 2014): "
    "1980: 270.000; 1985: 390.000; 1990: 418.690; 1995 bis 1999: etwa 440.000; 2000 bis 2004: "
    "443.000; 2005 bis 2009: etwa 480.000.",
    "Weltweit tötet Tabak bis zur Hälfte der Menschen, die ihn konsumieren: mehr als "
    "8 Millionen Menschen im Jahr, mehr als 7 Millionen davon durch eigenen Konsum und mehr "
    "als eine Million, die nie geraucht, aber den Rauch anderer eingeatmet haben. Etwa "
    "1,25 Milliarden Erwachsene konsumierten 2022 Tabak, jeder fünfte Erwachsene, nach jedem "
    "dritten im Jahr 2000. (Quelle: Weltgesundheitsorganisation, Faktenblatt Tobacco und "
    "Bericht über die weltweiten Trends des Tabakkonsums, 2024.)",
    "2008 schätzte die Weltgesundheitsorganisation, dass Tabak im zwanzigsten Jahrhundert "
    "100 Millionen Menschen getötet hat und im einundzwanzigsten eine Milliarde töten könnte. "
    "(Quelle: WHO Report on the Global Tobacco Epidemic, 2008.) Jeder Mensch, der aufhört, "
    "ist einer weniger.",
]
