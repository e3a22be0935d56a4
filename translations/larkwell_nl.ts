<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Larkwell cannot tell where to keep its data: neither XDG_DATA_HOME nor HOME is an absolute path.</source>
        <translation>Larkwell weet niet waar het zijn gegevens moet bewaren: XDG_DATA_HOME noch HOME is een absoluut pad.</translation>
    </message>
    <message>
        <source>Larkwell cannot create its data folder: %1.</source>
        <translation>Larkwell kan zijn gegevensmap niet maken: %1.</translation>
    </message>
    <message>
        <source>Larkwell cannot open the data folder %1: %2.</source>
        <translation>Larkwell kan de gegevensmap %1 niet openen: %2.</translation>
    </message>
</context>
<context>
    <name>LeftOutNote</name>
    <message>
        <source>%1 cannot be stored and was left out</source>
        <translation>%1 kan niet worden opgeslagen en is weggelaten</translation>
    </message>
    <message>
        <source>%1 other characters</source>
        <translation>%1 andere tekens</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be stored and were left out</source>
        <translation>%1 en %2 kunnen niet worden opgeslagen en zijn weggelaten</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>The backup was not restored: %1. Your files are as they were.</source>
        <translation>De back-up is niet teruggezet: %1. Uw bestanden zijn ongewijzigd.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1, and the files could not all be put back; Larkwell completes or undoes the restore when it next starts, and %2 holds your files as they were.</source>
        <translation>De back-up is niet teruggezet: %1, en niet alle bestanden konden worden hersteld; Larkwell voltooit of herstelt het terugzetten bij de volgende start, en %2 bevat uw bestanden zoals ze waren.</translation>
    </message>
    <message>
        <source>This backup was taken %1.<byte value="xd"/>People: %2<byte value="xd"/>Journal entries: %3<byte value="xd"/><byte value="xd"/>Restoring it replaces every data file. Your files as they are now are kept in the backups folder first. Restore this backup?</source>
        <translation>Deze back-up is gemaakt op %1.<byte value="xd"/>Personen: %2<byte value="xd"/>Dagboekpagina&apos;s: %3<byte value="xd"/><byte value="xd"/>Terugzetten vervangt alle gegevensbestanden. Uw huidige bestanden worden eerst in de back-upmap bewaard. Deze back-up terugzetten?</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>Show time not smoked</source>
        <translation>Rookvrije tijd tonen</translation>
    </message>
    <message>
        <source>Time not smoked has already been included.</source>
        <translation>De rookvrije tijd staat er al in.</translation>
    </message>
    <message>
        <source>Show cigarettes not smoked</source>
        <translation>Niet-gerookte sigaretten tonen</translation>
    </message>
    <message>
        <source>Cigarettes not smoked has already been included.</source>
        <translation>De niet-gerookte sigaretten staan er al in.</translation>
    </message>
    <message>
        <source>Show money saved</source>
        <translation>Bespaard geld tonen</translation>
    </message>
    <message>
        <source>Money saved has already been included.</source>
        <translation>Het bespaarde geld staat er al in.</translation>
    </message>
    <message>
        <source>Quit date and time</source>
        <translation>Stopdatum en -tijd</translation>
    </message>
    <message>
        <source>The quit date and time have already been included.</source>
        <translation>De stopdatum en -tijd staan er al in.</translation>
    </message>
    <message>
        <source>Current date and time</source>
        <translation>Huidige datum en tijd</translation>
    </message>
    <message>
        <source>The current date and time have already been included.</source>
        <translation>De huidige datum en tijd staan er al in.</translation>
    </message>
    <message>
        <source>Start date and time</source>
        <translation>Begindatum en -tijd</translation>
    </message>
    <message>
        <source>The start date and time have already been included.</source>
        <translation>De begindatum en -tijd staan er al in.</translation>
    </message>
    <message>
        <source>Time / Life Saved per minute</source>
        <translation>Minuten per sigaret</translation>
    </message>
    <message>
        <source>The time / life saved per minute has already been included.</source>
        <translation>Tijd / leven gewonnen per minuut staat er al in.</translation>
    </message>
    <message>
        <source>Show time / life saved</source>
        <translation>Tijd / leven gewonnen tonen</translation>
    </message>
    <message>
        <source>Time / Life saved has already been included.</source>
        <translation>Tijd / leven gewonnen staat er al in.</translation>
    </message>
    <message>
        <source>Clipboard settings for %1</source>
        <translation>Klembordinstellingen voor %1</translation>
    </message>
    <message>
        <source>Enter text for %1&apos;s clipboard here...</source>
        <translation>Voer hier de klembordtekst voor %1 in...</translation>
    </message>
    <message>
        <source>%1&apos;s clipboard now looks like this...</source>
        <translation>Zo ziet het klembord van %1 er nu uit...</translation>
    </message>
    <message>
        <source>This feature allows you to &apos;paste&apos; information from Larkwell into other windows programs.</source>
        <translation>Met deze functie kunt u gegevens uit Larkwell in andere programma&apos;s ‘plakken’.</translation>
    </message>
    <message>
        <source>It&apos;s best to &apos;play around&apos; to see how this feature works.</source>
        <translation>U kunt het best wat ‘uitproberen’ om te zien hoe deze functie werkt.</translation>
    </message>
    <message>
        <source>What do you do?</source>
        <translation>Hoe werkt het?</translation>
    </message>
    <message>
        <source>Enter whatever you want to say in the top white box. To include information from the program, click on an underlined option at the left. The &lt;variable&gt; for this option is entered into the white box but the orange box shows you what the clipboard really looks like.</source>
        <translation>Typ in het bovenste witte vak wat u wilt zeggen. Om gegevens uit het programma op te nemen, klikt u links op een onderstreepte optie. De &lt;variabele&gt; van die optie komt in het witte vak, maar het oranje vak laat zien hoe het klembord er echt uitziet.</translation>
    </message>
    <message>
        <source>When you copy information to the clipboard, the &lt;variable&gt; is automatically updated with the most current information.</source>
        <translation>Wanneer u gegevens naar het klembord kopieert, wordt de &lt;variabele&gt; automatisch bijgewerkt met de nieuwste gegevens.</translation>
    </message>
    <message>
        <source>Remember to save your settings when you are done.</source>
        <translation>Vergeet niet uw instellingen op te slaan als u klaar bent.</translation>
    </message>
    <message>
        <source>If you get lost, click on default settings to return to the original settings.</source>
        <translation>Raakt u de weg kwijt, klik dan op een standaard om naar de oorspronkelijke instellingen terug te gaan.</translation>
    </message>
    <message>
        <source>Unable to save the file</source>
        <translation>Het bestand kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Nobody is currently selected.<byte value="xd"/>Click on a name above to change the clipboard configuration.</source>
        <translation>Er is nu niemand gekozen.<byte value="xd"/>Klik hierboven op een naam om de klembordinstellingen te wijzigen.</translation>
    </message>
    <message>
        <source>Larkwell - Clipboard Help</source>
        <translation>Larkwell - Help bij het klembord</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 om %2</translation>
    </message>
    <message>
        <source>The following information has been copied to the clipboard...</source>
        <translation>De volgende gegevens zijn naar het klembord gekopieerd...</translation>
    </message>
    <message>
        <source> (...continued into the clipboard)</source>
        <translation> (...verder op het klembord)</translation>
    </message>
    <message>
        <source>The clipboard settings file %1 could not be created. Check that the data folder can be written and try again.</source>
        <translation>Het bestand met klembordinstellingen %1 kon niet worden gemaakt. Controleer of er in de gegevensmap kan worden geschreven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The clipboard settings file %1 cannot be read, so nothing was copied. The file has been left as it is: check that you may read it, or change the settings and save them to replace it.</source>
        <translation>Het bestand met klembordinstellingen %1 is niet te lezen, dus er is niets gekopieerd. Het bestand blijft zoals het is: controleer of u het mag lezen, of wijzig de instellingen en sla ze op om het te vervangen.</translation>
    </message>
    <message>
        <source>Nobody is currently selected.<byte value="xd"/>Click on a name above to copy their information to the clipboard.</source>
        <translation>Er is nu niemand gekozen.<byte value="xd"/>Klik hierboven op een naam om diens gegevens naar het klembord te kopiëren.</translation>
    </message>
    <message>
        <source>Larkwell - Clipboard setting</source>
        <translation>Larkwell - Klembord</translation>
    </message>
    <message>
        <source>To copy the above information into another windows program, simply go to that program and click EDIT and then PASTE.</source>
        <translation>Om de gegevens hierboven in een ander programma te zetten, gaat u naar dat programma en kiest u BEWERKEN en dan PLAKKEN.</translation>
    </message>
    <message>
        <source>The text could not be put on the clipboard. Please try again.</source>
        <translation>De tekst kon niet op het klembord worden gezet. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Group Totals:</source>
        <translation>Groepstotalen:</translation>
    </message>
    <message>
        <source>Cigarettes not smoked: %1</source>
        <translation>Niet-gerookte sigaretten: %1</translation>
    </message>
    <message>
        <source>Money saved: %1</source>
        <translation>Bespaard geld: %1</translation>
    </message>
    <message>
        <source>This group has not smoked for a combined total of %1</source>
        <translation>Deze groep rookt samen al %1 niet</translation>
    </message>
    <message>
        <source>The group clipboard now holds:</source>
        <translation>Het groepsklembord bevat nu:</translation>
    </message>
    <message>
        <source>%1&apos;s clipboard settings not found. Change the settings, save them and try again.</source>
        <translation>De klembordinstellingen van %1 zijn niet gevonden. Wijzig de instellingen, sla ze op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The clipboard template was changed by another computer or program while this window was open, and that version stays. Yours was kept as %1. Save again to replace the other version with yours.</source>
        <translation>Het klembordsjabloon is gewijzigd door een andere computer of een ander programma terwijl dit venster openstond, en die versie blijft. De uwe is bewaard als %1. Sla opnieuw op om de andere versie door de uwe te vervangen.</translation>
    </message>
</context>
<context>
    <name>cravings</name>
    <message>
        <source>Waking up</source>
        <translation>Wakker worden</translation>
    </message>
    <message>
        <source>Coffee or tea</source>
        <translation>Koffie of thee</translation>
    </message>
    <message>
        <source>After a meal</source>
        <translation>Na het eten</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Boredom</source>
        <translation>Verveling</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Autorijden</translation>
    </message>
    <message>
        <source>With smokers</source>
        <translation>Bij rokers</translation>
    </message>
    <message>
        <source>Phone or screen</source>
        <translation>Telefoon of scherm</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Triggers:</source>
        <translation>Aanleidingen:</translation>
    </message>
    <message>
        <source>Mean intensity per week:</source>
        <translation>Gemiddelde sterkte per week:</translation>
    </message>
    <message>
        <source>(%1 week without cravings)</source>
        <translation>(%1 week zonder trek)</translation>
    </message>
    <message>
        <source>(%1 weeks without cravings)</source>
        <translation>(%1 weken zonder trek)</translation>
    </message>
    <message>
        <source>week %1 %2</source>
        <translation>week %1 %2</translation>
    </message>
    <message>
        <source>The quit date of this person cannot be read.</source>
        <translation>De stopdatum van deze persoon is niet te lezen.</translation>
    </message>
    <message>
        <source>This attempt begins on %1.</source>
        <translation>Deze poging begint op %1.</translation>
    </message>
    <message>
        <source>Cravings since the quit on %1: %2, %3 slip.</source>
        <translation>Trek sinds de stop op %1: %2, %3 uitglijder.</translation>
    </message>
    <message>
        <source>Cravings since the quit on %1: %2, %3 slips.</source>
        <translation>Trek sinds de stop op %1: %2, %3 uitglijders.</translation>
    </message>
    <message>
        <source>Cravings per day: %1 on average, %2 today.</source>
        <translation>Trek per dag: gemiddeld %1, vandaag %2.</translation>
    </message>
    <message>
        <source>Please select a person above.</source>
        <translation>Kies hierboven een persoon.</translation>
    </message>
    <message>
        <source>Cravings this week against the first week: the attempt has not begun.</source>
        <translation>Trek deze week tegenover de eerste week: de poging is nog niet begonnen.</translation>
    </message>
    <message>
        <source>Cravings this week against the first week: %1, this is the first week.</source>
        <translation>Trek deze week tegenover de eerste week: %1, dit is de eerste week.</translation>
    </message>
    <message>
        <source>Cravings this week against the first week: %1 against %2.</source>
        <translation>Trek deze week tegenover de eerste week: %1 tegenover %2.</translation>
    </message>
    <message>
        <source>Longest attempt: none yet.</source>
        <translation>Langste poging: nog geen.</translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation>minder dan een minuut</translation>
    </message>
    <message>
        <source>Longest attempt: %1 (%2 to now, the current one).</source>
        <translation>Langste poging: %1 (%2 tot nu, de huidige).</translation>
    </message>
    <message>
        <source>Longest attempt: %1 (%2 to %3).</source>
        <translation>Langste poging: %1 (%2 tot %3).</translation>
    </message>
    <message>
        <source>Total smoke-free time over all attempts: none yet.</source>
        <translation>Rookvrije tijd over alle pogingen: nog geen.</translation>
    </message>
    <message>
        <source>Total smoke-free time over all attempts: %1.</source>
        <translation>Rookvrije tijd over alle pogingen: %1.</translation>
    </message>
    <message>
        <source>You smoked. What would you like to do with your quit date?</source>
        <translation>U hebt gerookt. Wat wilt u met uw stopdatum doen?</translation>
    </message>
    <message>
        <source>Keep my quit date: one slip does not undo my progress.</source>
        <translation>Stopdatum houden: één uitglijder maakt mijn voortgang niet ongedaan.</translation>
    </message>
    <message>
        <source>Start a new attempt now.</source>
        <translation>Nu een nieuwe poging beginnen.</translation>
    </message>
    <message>
        <source>Breathe in...</source>
        <translation>Adem in...</translation>
    </message>
    <message>
        <source>Breathe out...</source>
        <translation>Adem uit...</translation>
    </message>
    <message>
        <source>Did the craving pass?</source>
        <translation>Is de trek over?</translation>
    </message>
    <message>
        <source>Mean intensity per week.</source>
        <translation>Gemiddelde sterkte per week.</translation>
    </message>
    <message>
        <source>%1 week without cravings.</source>
        <translation>%1 week zonder trek.</translation>
    </message>
    <message>
        <source>%1 weeks without cravings.</source>
        <translation>%1 weken zonder trek.</translation>
    </message>
    <message>
        <source>Week %1: no cravings.</source>
        <translation>Week %1: geen trek.</translation>
    </message>
    <message>
        <source>Week %1: mean intensity %2.</source>
        <translation>Week %1: gemiddelde sterkte %2.</translation>
    </message>
    <message>
        <source>The slip could not be logged: %1 Nothing was changed.</source>
        <translation>De uitglijder kon niet worden genoteerd: %1 Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>A new attempt must begin after the current one, which begins on %1. Nothing was changed.</source>
        <translation>Een nieuwe poging moet na de huidige beginnen, die op %1 begint. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The current attempt cannot be ended, because its figures cannot be calculated. Please correct the quit data. Nothing was changed.</source>
        <translation>De huidige poging kan niet worden beëindigd, omdat de cijfers niet te berekenen zijn. Verbeter de stopgegevens. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The slip could not be logged whole: %1. Larkwell completes or undoes it when it next starts.</source>
        <translation>De uitglijder kon niet volledig worden genoteerd: %1. Larkwell voltooit of herstelt dit bij de volgende start.</translation>
    </message>
</context>
<context>
    <name>data</name>
    <message>
        <source>A line of this text is longer than 1,048,576 characters, more than Larkwell can read back, so it has not been saved. Break it into shorter lines and try again.</source>
        <translation>Een regel van deze tekst is langer dan 1.048.576 tekens, meer dan Larkwell kan teruglezen, dus hij is niet opgeslagen. Verdeel hem in kortere regels en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Entering information is as easy as 1-2-3!</source>
        <translation>Gegevens invoeren is zo simpel als 1-2-3!</translation>
    </message>
    <message>
        <source>1. Simply select a row. For new info, select a row without a name. To change info, select a name.</source>
        <translation>1. Kies een rij. Voor nieuwe gegevens een rij zonder naam, om te wijzigen een naam.</translation>
    </message>
    <message>
        <source>2. At step 2 below, enter the information for the row or change the info. If the info you want to enter is not in the drop down list, simply highlight the area and use your keyboard to enter the information. Be sure to keep the same date and time formats. If you quit smoking on April 2nd, 1956, then simply enter &apos;04/02/1956&apos;. If you quit at 8:30am then enter 08:30:00. For 8:30pm you would enter 20:30:00.</source>
        <translation>2. Vul bij stap 2 hieronder de gegevens van de rij in of wijzig ze. Staat wat u wilt invullen niet in de lijst, selecteer dan het veld en typ het in. Houd dezelfde vorm van datum en tijd aan: bent u op 2 april 1956 gestopt, typ dan ‘02-04-1956’. Om half negen ’s ochtends typt u 08:30:00, om half negen ’s avonds 20:30:00.</translation>
    </message>
    <message>
        <source>3. When done, click accept to save the info or cancel to discard. Deleting a persons name removes them from the list.</source>
        <translation>3. Klik daarna op Accepteren om op te slaan of op Annuleren om te verwerpen. Wie geen naam meer heeft, verdwijnt uit de lijst.</translation>
    </message>
    <message>
        <source>If you enter a future quit date, the program will count time the time until you do quit, displaying the number of cigarettes yet to smoke and how much money it will cost you.</source>
        <translation>Vult u een stopdatum in de toekomst in, dan telt het programma de tijd tot dan en toont het hoeveel sigaretten u nog rookt en wat die kosten.</translation>
    </message>
    <message>
        <source>Currency - The currency symbol allows you to mix currency for different people you may have entered.</source>
        <translation>Valuta – Met het valutasymbool kan elke ingevoerde persoon een eigen valuta hebben.</translation>
    </message>
    <message>
        <source>If you leave out the name, the information will not be saved or displayed!</source>
        <translation>Zonder naam worden de gegevens niet bewaard en niet getoond!</translation>
    </message>
    <message>
        <source>LARKWELL - Help on Entering Information</source>
        <translation>LARKWELL - Help bij het invoeren</translation>
    </message>
    <message>
        <source>The quit data could not be saved, because %1 cannot be read. Check that file and try again.</source>
        <translation>De stopgegevens konden niet worden opgeslagen, omdat %1 niet te lezen is. Controleer dat bestand en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The quit data could not be saved, because %1 could not be read when Larkwell started, and saving now would overwrite the people in it. Close Larkwell, check that file, and start Larkwell again.</source>
        <translation>De stopgegevens konden niet worden opgeslagen, omdat %1 niet te lezen was toen Larkwell startte, en opslaan nu de personen erin zou overschrijven. Sluit Larkwell, controleer dat bestand en start Larkwell opnieuw.</translation>
    </message>
    <message>
        <source>The quit data could not be saved whole: %1. Larkwell completes or undoes the change when it next starts. Check that %2 can be written.</source>
        <translation>De stopgegevens konden niet volledig worden opgeslagen: %1. Larkwell voltooit of herstelt de wijziging bij de volgende start. Controleer of %2 beschrijfbaar is.</translation>
    </message>
    <message>
        <source>You must enter at least one name to calculate. Otherwise, there&apos;s nothing to do. Exit program?</source>
        <translation>Vul minstens één naam in om te kunnen rekenen. Anders is er niets te doen. Programma afsluiten?</translation>
    </message>
    <message>
        <source>The quit data could not be saved. Check that the data folder can be written and try again.</source>
        <translation>De stopgegevens konden niet worden opgeslagen. Controleer of de gegevensmap beschrijfbaar is en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Did the price change today?</source>
        <translation>Is de prijs vandaag veranderd?</translation>
    </message>
    <message>
        <source>Yes, from today on</source>
        <translation>Ja, vanaf vandaag</translation>
    </message>
    <message>
        <source>No, correct it since the quit</source>
        <translation>Nee, corrigeren sinds de stop</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Larkwell is written by people who quit smoking, for people who quit smoking. It is free: copy it and give it to anyone it may help.</source>
        <translation>Larkwell is gemaakt door ex-rokers, voor iedereen die stopt. Het is vrij: geef het aan iedereen die er iets aan heeft.</translation>
    </message>
    <message>
        <source>Every figure here is an estimate, made to encourage you. None of it is medical advice: for help with quitting or with your health, ask a doctor or a pharmacist.</source>
        <translation>Elk cijfer hier is een schatting om u aan te moedigen, geen medisch advies: vraag voor hulp bij het stoppen of uw gezondheid een arts of apotheker.</translation>
    </message>
    <message>
        <source>Note: This version is old. A newer one may be available from where you got this copy.</source>
        <translation>Let op: deze versie is oud. Waar u dit exemplaar vandaan hebt, is misschien een nieuwere te krijgen.</translation>
    </message>
    <message>
        <source>Note: This version is old. Free updates can be obtained at %1</source>
        <translation>Let op: deze versie is oud. Gratis updates zijn te krijgen op %1</translation>
    </message>
    <message>
        <source>If you would like to help translate this program into your native language, please contact the author for details.</source>
        <translation>Wilt u helpen dit programma in uw moedertaal te vertalen, neem dan contact op met de auteur.</translation>
    </message>
    <message>
        <source>Original version created March 22nd, 1998.</source>
        <translation>Eerste versie gemaakt op 22 maart 1998.</translation>
    </message>
    <message>
        <source>Created one day when I was having a nasty nicotine fit and needed to keep my fingers busy doing something else.</source>
        <translation>Gemaakt op een dag dat ik vreselijke trek in nicotine had en mijn vingers iets anders te doen moesten hebben.</translation>
    </message>
    <message>
        <source>This is Larkwell %1, written in C++ with the Qt toolkit.</source>
        <translation>Dit is Larkwell %1, geschreven in C++ met de Qt-toolkit.</translation>
    </message>
    <message>
        <source>Current version updated on %1</source>
        <translation>Huidige versie bijgewerkt op %1</translation>
    </message>
    <message>
        <source>Find the Usenet Newsgroup alt.support.stop-smoking (as3) or its website at<byte value="xd"/>  https://groups.google.com/g/alt.support.stop-smoking<byte value="xd"/><byte value="xd"/>American Cancer Society   - https://www.cancer.org<byte value="xd"/>  1-800-ACS-2345 (1-800-227-2345)<byte value="xd"/><byte value="xd"/>American Lung Association - https://www.lung.org<byte value="xd"/>  1-800-LUNGUSA (1-800-586-4872)<byte value="xd"/><byte value="xd"/>American Heart Association - https://www.heart.org<byte value="xd"/><byte value="xd"/>Centers for Disease Control - https://www.cdc.gov/tobacco<byte value="xd"/><byte value="xd"/></source>
        <translation>De Usenet-nieuwsgroep alt.support.stop-smoking (as3) of de website ervan vindt u op<byte value="xd"/>  https://groups.google.com/g/alt.support.stop-smoking<byte value="xd"/><byte value="xd"/>American Cancer Society   - https://www.cancer.org<byte value="xd"/><byte value="xd"/>American Lung Association - https://www.lung.org<byte value="xd"/><byte value="xd"/>American Heart Association - https://www.heart.org<byte value="xd"/><byte value="xd"/>Centers for Disease Control - https://www.cdc.gov/tobacco<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Support and References</source>
        <translation>Hulp en bronnen</translation>
    </message>
    <message>
        <source>Select an information subject at the above left.</source>
        <translation>Kies linksboven een onderwerp.</translation>
    </message>
    <message>
        <source>Presented by Larkwell</source>
        <translation>Aangeboden door Larkwell</translation>
    </message>
    <message>
        <source>The information has been copied to the clipboard.<byte value="xd"/>Go to your favorite word processor and press Edit then Paste.</source>
        <translation>De informatie is naar het klembord gekopieerd.<byte value="xd"/>Ga naar uw tekstverwerker en kies Bewerken en dan Plakken.</translation>
    </message>
    <message>
        <source>A future update to this program will take you directly to the web site.<byte value="xd"/><byte value="xd"/>The web address...<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>...has been copied to the clipboard.<byte value="xd"/><byte value="xd"/>Simply go to your browser&apos;s location field and paste in this address.</source>
        <translation>Een toekomstige versie van dit programma brengt u direct naar de website.<byte value="xd"/><byte value="xd"/>Het webadres...<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>...is naar het klembord gekopieerd.<byte value="xd"/><byte value="xd"/>Plak dit adres gewoon in de adresbalk van uw browser.</translation>
    </message>
</context>
<context>
    <name>journal</name>
    <message>
        <source>%1&apos;s Journal</source>
        <translation>Dagboek van %1</translation>
    </message>
    <message>
        <source>I quit %1 ago.</source>
        <translation>Ik ben %1 geleden gestopt.</translation>
    </message>
    <message>
        <source>There was a problem trying to open the diary using WordPad or Write. Please make sure this program exists on your computer and that the journal, %1 also exists.</source>
        <translation>Het dagboek kon niet met WordPad of Write worden geopend. Controleer of dat programma op uw computer staat en of het dagboek %1 bestaat.</translation>
    </message>
    <message>
        <source>There was an error while trying to find the programs WordPad or Write.<byte value="xd"/><byte value="xd"/>To modify the Journal, use a word processor to edit the file %1</source>
        <translation>De programma&apos;s WordPad en Write zijn niet gevonden.<byte value="xd"/><byte value="xd"/>Bewerk het bestand %1 met een tekstverwerker om het dagboek te wijzigen.</translation>
    </message>
    <message>
        <source>The journal could not be created. Check that the file %1 can be written in the data folder, then try again.</source>
        <translation>Het dagboek kon niet worden gemaakt. Controleer of het bestand %1 in de gegevensmap kan worden geschreven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the journal for %1?</source>
        <translation>Weet u zeker dat u het dagboek van %1 wilt verwijderen?</translation>
    </message>
    <message>
        <source>The contents of %1&apos;s Journal has been erased.</source>
        <translation>De inhoud van het dagboek van %1 is gewist.</translation>
    </message>
    <message>
        <source>The journal could not be saved. Check that the file %1 can be written, then click Add to Journal again.</source>
        <translation>Het dagboek kon niet worden opgeslagen. Controleer of het bestand %1 kan worden geschreven en klik opnieuw op Aan dagboek toevoegen.</translation>
    </message>
    <message>
        <source>The journal could not be erased. Check that the file %1 can be written, then try again.</source>
        <translation>Het dagboek kon niet worden gewist. Controleer of het bestand %1 kan worden geschreven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please select a person above for the journal entry.</source>
        <translation>Kies hierboven een persoon voor de dagboekpagina.</translation>
    </message>
    <message>
        <source>There is nothing to add!</source>
        <translation>Er is niets toe te voegen!</translation>
    </message>
    <message>
        <source>Journal has been updated</source>
        <translation>Het dagboek is bijgewerkt</translation>
    </message>
    <message>
        <source>Journal Update</source>
        <translation>Dagboek bijgewerkt</translation>
    </message>
    <message>
        <source>To modify and delete items from the Journal this program brings up the program Write or WordPad. You can then make any changes you desire. Be sure to save your changes (as plain text) when done.<byte value="xd"/><byte value="xd"/>Proceed?</source>
        <translation>Om pagina&apos;s te wijzigen of te verwijderen opent dit programma het dagboek in Write of WordPad. Daar kunt u alles wijzigen wat u wilt. Sla uw wijzigingen daarna wel op (als platte tekst).<byte value="xd"/><byte value="xd"/>Doorgaan?</translation>
    </message>
    <message>
        <source>Modifying Journal Entries</source>
        <translation>Dagboekpagina&apos;s wijzigen</translation>
    </message>
    <message>
        <source>Deleting Journal!</source>
        <translation>Dagboek verwijderen!</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::AboutWindow</name>
    <message>
        <source>About Larkwell</source>
        <translation>Over Larkwell</translation>
    </message>
    <message>
        <source>Return to Larkwell</source>
        <translation>Terug naar Larkwell</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::AutomaticBackups</name>
    <message>
        <source>the program&apos;s part that writes it, %1, is missing</source>
        <translation>het programmadeel dat hem schrijft, %1, ontbreekt</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>kan %1 niet starten: %2</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <translation>%1 is vastgelopen</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2</source>
        <translation>%1 is gestopt met afsluitcode %2</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::BackupWindow</name>
    <message>
        <source>Larkwell - Backup &amp; Export</source>
        <translation>Larkwell - Back-up &amp; export</translation>
    </message>
    <message>
        <source>Back up and restore</source>
        <translation>Back-up maken en terugzetten</translation>
    </message>
    <message>
        <source>&amp;Back Up Now...</source>
        <translation>Nu &amp;back-up maken...</translation>
    </message>
    <message>
        <source>&amp;Restore From File...</source>
        <translation>Te&amp;rugzetten uit bestand...</translation>
    </message>
    <message>
        <source>&amp;Import JSON...</source>
        <translation>JSON &amp;importeren...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>&amp;JSON...</source>
        <translation>&amp;JSON...</translation>
    </message>
    <message>
        <source>&amp;CSV (spreadsheet)...</source>
        <translation>&amp;CSV (spreadsheet)...</translation>
    </message>
    <message>
        <source>&amp;Text (journals)...</source>
        <translation>&amp;Tekst (dagboeken)...</translation>
    </message>
    <message>
        <source>Automatic backups (one a day)</source>
        <translation>Automatische back-ups (één per dag)</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Automatische back-ups</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Restore &amp;Selected</source>
        <translation>&amp;Selectie terugzetten</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>Import a JSON export</source>
        <translation>JSON-export importeren</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Before a restore</source>
        <translation>Vóór terugzetten</translation>
    </message>
    <message>
        <source>Back up all data to</source>
        <translation>Alle gegevens back-uppen naar</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Back-up wordt gemaakt...</translation>
    </message>
    <message>
        <source>Backed up and checked.</source>
        <translation>Back-up gemaakt en gecontroleerd.</translation>
    </message>
    <message>
        <source>The backup was written to %1 and checked.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>De back-up is naar %1 geschreven en gecontroleerd.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wordt gecontroleerd...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Wordt teruggezet...</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>Teruggezet.</translation>
    </message>
    <message>
        <source>The backup was restored. Your files as they were before are kept in %1.</source>
        <translation>De back-up is teruggezet. Uw bestanden zoals ze eerder waren, staan in %1.</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exporteren naar</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Wordt geëxporteerd...</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Geëxporteerd naar %1.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ChartPage</name>
    <message>
        <source>Table of the chart %1</source>
        <translation>Tabel van de grafiek %1</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ChartTableModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ClipboardSettingsWindow</name>
    <message>
        <source>Changing Clipboard</source>
        <translation>Klembord wijzigen</translation>
    </message>
    <message>
        <source>Click any of the below to add them to the clipboard settings.</source>
        <translation>Klik hieronder om iets toe te voegen.</translation>
    </message>
    <message>
        <source>Adds the %1 to the clipboard text</source>
        <translation>Voegt %1 toe aan de klembordtekst</translation>
    </message>
    <message>
        <source>Enter text for clipboard here...</source>
        <translation>Voer hier tekst voor het klembord in...</translation>
    </message>
    <message>
        <source>The clipboard now looks like this.</source>
        <translation>Zo ziet het klembord er nu uit.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Cancel / Exit</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Default Settings #1</source>
        <translation>Standaard #1</translation>
    </message>
    <message>
        <source>Default Settings #2</source>
        <translation>Standaard #2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ConflictMerger</name>
    <message>
        <source>The conflict copy %1 cannot be read (%2); it was left in place and nothing of it was merged.</source>
        <translation>De conflictkopie %1 is niet te lezen (%2); ze blijft staan en er is niets uit samengevoegd.</translation>
    </message>
    <message>
        <source>the computer &apos;%1&apos;</source>
        <translation>de computer ‘%1’</translation>
    </message>
    <message>
        <source>the other computer (%1)</source>
        <translation>de andere computer (%1)</translation>
    </message>
    <message>
        <source>The conflict copy %1 from %2 held nothing new; it was removed.</source>
        <translation>De conflictkopie %1 van %2 bevatte niets nieuws; ze is verwijderd.</translation>
    </message>
    <message>
        <source>1 journal entry from %1 was added to %2.</source>
        <translation>1 dagboekpagina van %1 is aan %2 toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>%n journal entries from %1 were added to %2.</source>
        <translation>
            <numerusform>%n dagboekpagina van %1 is aan %2 toegevoegd.</numerusform>
            <numerusform>%n dagboekpagina&apos;s van %1 zijn aan %2 toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 craving from %1 was added to %2.</source>
        <translation>1 keer trek van %1 is aan %2 toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>%n cravings from %1 were added to %2.</source>
        <translation>
            <numerusform>%n keer trek van %1 is aan %2 toegevoegd.</numerusform>
            <numerusform>%n keer trek van %1 zijn aan %2 toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quit attempt from %1 was added to %2.</source>
        <translation>1 stoppoging van %1 is aan %2 toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>%n quit attempts from %1 were added to %2.</source>
        <translation>
            <numerusform>%n stoppoging van %1 is aan %2 toegevoegd.</numerusform>
            <numerusform>%n stoppogingen van %1 zijn aan %2 toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 earlier price from %1 was added to %2.</source>
        <translation>1 eerdere prijs van %1 is aan %2 toegevoegd.</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier prices from %1 were added to %2.</source>
        <translation>
            <numerusform>%n eerdere prijs van %1 is aan %2 toegevoegd.</numerusform>
            <numerusform>%n eerdere prijzen van %1 zijn aan %2 toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>The conflict copies could not be merged: %1</source>
        <translation>De conflictkopieën konden niet worden samengevoegd: %1</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::CravingsChart</name>
    <message>
        <source>Cravings per day</source>
        <translation>Trek per dag</translation>
    </message>
    <message>
        <source>, the last %1 days</source>
        <translation>, de laatste %1 dagen</translation>
    </message>
    <message>
        <source>The attempt has not begun.</source>
        <translation>De poging is nog niet begonnen.</translation>
    </message>
    <message>
        <source>Cravings</source>
        <translation>Trek</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Uitglijders</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::CravingsWindow</name>
    <message>
        <source>&amp;Waking up</source>
        <translation>&amp;Wakker worden</translation>
    </message>
    <message>
        <source>&amp;Coffee or tea</source>
        <translation>&amp;Koffie of thee</translation>
    </message>
    <message>
        <source>After a &amp;meal</source>
        <translation>Na het &amp;eten</translation>
    </message>
    <message>
        <source>&amp;Alcohol</source>
        <translation>&amp;Alcohol</translation>
    </message>
    <message>
        <source>&amp;Stress</source>
        <translation>&amp;Stress</translation>
    </message>
    <message>
        <source>&amp;Boredom</source>
        <translation>&amp;Verveling</translation>
    </message>
    <message>
        <source>&amp;Driving</source>
        <translation>Auto&amp;rijden</translation>
    </message>
    <message>
        <source>With smo&amp;kers</source>
        <translation>&amp;Bij rokers</translation>
    </message>
    <message>
        <source>&amp;Phone or screen</source>
        <translation>Tele&amp;foon of scherm</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Overig</translation>
    </message>
    <message>
        <source>   intensity %1   </source>
        <translation>   sterkte %1   </translation>
    </message>
    <message>
        <source>   (slip, a new attempt began)</source>
        <translation>   (uitglijder, een nieuwe poging begon)</translation>
    </message>
    <message>
        <source>   (slip)</source>
        <translation>   (uitglijder)</translation>
    </message>
    <message>
        <source>Since %1 (this attempt)</source>
        <translation>Sinds %1 (deze poging)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>:
    %1, %2 cigarettes not smoked, %3 saved</source>
        <translation>:
    %1, %2 niet-gerookte sigaretten, %3 bespaard</translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation>minder dan een minuut</translation>
    </message>
    <message>
        <source>%1&apos;s Cravings &amp; Slips</source>
        <translation>%1: trek &amp; uitglijders</translation>
    </message>
    <message>
        <source>Log a craving: its intensity, what set it off, Enter</source>
        <translation>Trek noteren: sterkte, aanleiding, Enter</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Sterkte:</translation>
    </message>
    <message>
        <source>(1 mild to 5 very strong)</source>
        <translation>(1 licht tot 5 heel sterk)</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Aanleiding:</translation>
    </message>
    <message>
        <source>Tri&amp;gger details:</source>
        <translation>Details aan&amp;leiding:</translation>
    </message>
    <message>
        <source>Trigger details</source>
        <translation>Details aanleiding</translation>
    </message>
    <message>
        <source>Not&amp;e:</source>
        <translation>&amp;Notitie:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>&amp;I smoked (a slip)</source>
        <translation>&amp;Ik heb gerookt (uitglijder)</translation>
    </message>
    <message>
        <source>&amp;Log craving</source>
        <translation>Trek no&amp;teren</translation>
    </message>
    <message>
        <source>&amp;Ride it out</source>
        <translation>&amp;Uitzitten</translation>
    </message>
    <message>
        <source>A craving usually passes within a few minutes: breathe with the circle for three of them.</source>
        <translation>Trek gaat meestal binnen een paar minuten over: adem er drie mee met de cirkel.</translation>
    </message>
    <message>
        <source>Breathing guide</source>
        <translation>Ademhalingshulp</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Sto&amp;ppen</translation>
    </message>
    <message>
        <source>&amp;Yes, it passed</source>
        <translation>&amp;Ja, het is over</translation>
    </message>
    <message>
        <source>&amp;Not yet</source>
        <translation>No&amp;g niet</translation>
    </message>
    <message>
        <source>Cravings, newest first</source>
        <translation>Trek, nieuwste eerst</translation>
    </message>
    <message>
        <source>Cravings per day</source>
        <translation>Trek per dag</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Pogingen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>This attempt</source>
        <translation>Deze poging</translation>
    </message>
    <message>
        <source>Choose how strong the craving is: 1 to 5.</source>
        <translation>Kies hoe sterk de trek is: 1 tot 5.</translation>
    </message>
    <message>
        <source>Choose what set the craving off.</source>
        <translation>Kies wat de trek opriep.</translation>
    </message>
    <message>
        <source>Logged at %1. A new attempt begins now.</source>
        <translation>Genoteerd om %1. Er begint nu een nieuwe poging.</translation>
    </message>
    <message>
        <source>Logged at %1.</source>
        <translation>Genoteerd om %1.</translation>
    </message>
    <message>
        <source>Ride it out: breathe with the circle</source>
        <translation>Uitzitten: adem mee met de cirkel</translation>
    </message>
    <message>
        <source>Intensity, 1 mild to 5 very strong</source>
        <translation>Sterkte, 1 licht tot 5 heel sterk</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Aanleiding</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Ride it out: %1. Breathe with the circle.</source>
        <translation>Uitzitten: %1. Adem mee met de cirkel.</translation>
    </message>
    <message>
        <source>The ride is over.</source>
        <translation>Het uitzitten is voorbij.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) left.</source>
        <translation>
            <numerusform>Nog %n minuut.</numerusform>
            <numerusform>Nog %n minuten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ride it out stopped.</source>
        <translation>Uitzitten gestopt.</translation>
    </message>
    <message>
        <source>The cravings were changed outside this window (by the sync or another program); the lists show them as they are now. What you entered here is kept.</source>
        <translation>De trek is buiten dit venster gewijzigd (door de synchronisatie of een ander programma); de lijsten tonen hoe het nu is. Wat u hier hebt ingevoerd, blijft bewaard.</translation>
    </message>
    <message>
        <source>To log the craving with your answer, choose how strong it was, 1 to 5, and what set it off, then press Enter.</source>
        <translation>Kies hoe sterk de trek was, 1 tot 5, en wat hem opwekte, en druk dan op Enter om hem met uw antwoord vast te leggen.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 gekozen.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::DBusNotifications</name>
    <message>
        <source>Show Milestones</source>
        <translation>Mijlpalen tonen</translation>
    </message>
    <message>
        <source>Show Larkwell</source>
        <translation>Larkwell tonen</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::EntryWindow</name>
    <message>
        <source>LARKWELL - Entering Your Quit Date</source>
        <translation>LARKWELL - Uw stopdatum invoeren</translation>
    </message>
    <message>
        <source>Enter quit dates (past, present or future). You MUST enter a name!</source>
        <translation>Voer stopdata in (verleden, heden of toekomst). Een naam is VERPLICHT!</translation>
    </message>
    <message>
        <source>As easy as 1-2-3!</source>
        <translation>Zo simpel als 1-2-3!</translation>
    </message>
    <message>
        <source>Select a row here --&gt;</source>
        <translation>Kies een rij --&gt;</translation>
    </message>
    <message>
        <source>...to put the new info here...</source>
        <translation>...vul hier de gegevens in...</translation>
    </message>
    <message>
        <source>...when done click here! --&gt;</source>
        <translation>...en klik dan hier! --&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Date Quit</source>
        <translation>Stopdatum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Cigs per day</source>
        <translation>Sig. per dag</translation>
    </message>
    <message>
        <source>Cost per pack</source>
        <translation>Prijs per pakje</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Delete Person Above</source>
        <translation>Persoon verwijderen</translation>
    </message>
    <message>
        <source>Price history…</source>
        <translation>Prijsgeschiedenis…</translation>
    </message>
    <message>
        <source>Lists and changes the earlier costs per pack of the selected person</source>
        <translation>Toont en wijzigt de eerdere prijzen per pakje van de gekozen persoon</translation>
    </message>
    <message>
        <source>The date format is mm/dd/yyyy. Example: April 5th, 1998, would be 04/05/1998.</source>
        <translation>De datumnotatie is dd-mm-jjjj. Voorbeeld: 5 april 1998 wordt 05-04-1998.</translation>
    </message>
    <message>
        <source>The time format is hh:mm:ss. Example: 8:30am is 08:30:00. 8:30pm is 20:30:00.</source>
        <translation>De tijdnotatie is uu:mm:ss. Voorbeeld: 8.30 uur &apos;s ochtends is 08:30:00, &apos;s avonds 20:30:00.</translation>
    </message>
    <message>
        <source>If you enter a different date format this program may not be accurate.</source>
        <translation>Met een andere datumnotatie rekent dit programma mogelijk verkeerd.</translation>
    </message>
    <message>
        <source>Row %1, free</source>
        <translation>Rij %1, vrij</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Rij %1, %2</translation>
    </message>
    <message>
        <source>While this window was open, the quit data of %1 was changed in the data files by another computer or program, and here as well. The data files keep that other version; the one you entered was kept as %2, so that nothing is lost.</source>
        <translation>Terwijl dit venster openstond, zijn de stopgegevens van %1 in de gegevensbestanden gewijzigd door een andere computer of een ander programma, en hier ook. De gegevensbestanden houden die andere versie; wat u invoerde is bewaard als %2, zodat er niets verloren gaat.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::FileDialogs</name>
    <message>
        <source>Look in</source>
        <translation>Zoeken in</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Bestandstype</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::GroupChartPage</name>
    <message>
        <source>&amp;Span:</source>
        <translation>Peri&amp;ode:</translation>
    </message>
    <message>
        <source>Since the first quit</source>
        <translation>Sinds de eerste stop</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Afgelopen jaar</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Afgelopen maand</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::HeadlinePanel</name>
    <message>
        <source>Your progress</source>
        <translation>Uw voortgang</translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation>Bespaard geld</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Niet-gerookte sigaretten</translation>
    </message>
    <message>
        <source>Time / Life Saved</source>
        <translation>Tijd / leven gewonnen</translation>
    </message>
    <message>
        <source>Next milestone</source>
        <translation>Volgende mijlpaal</translation>
    </message>
    <message>
        <source>%1 quits in:</source>
        <translation>%1 stopt over:</translation>
    </message>
    <message>
        <source>Still to spend before the quit</source>
        <translation>Nog uit te geven tot de stop</translation>
    </message>
    <message>
        <source>Still to smoke before the quit</source>
        <translation>Nog te roken tot de stop</translation>
    </message>
    <message>
        <source>%1 has not smoked for:</source>
        <translation>%1 is al rookvrij:</translation>
    </message>
    <message>
        <source>on %1, in %2</source>
        <translation>op %1, over %2</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::InformationWindow</name>
    <message>
        <source>If you like this program, be sure you have the most current version by checking the website below.  Free downloads are available at</source>
        <translation>Als u dit programma goed vindt, kijk dan op de website hieronder of u de nieuwste versie hebt.  Gratis downloads vindt u op</translation>
    </message>
    <message>
        <source>Qutting 101 - Information - Larkwell</source>
        <translation>Over stoppen - Informatie - Larkwell</translation>
    </message>
    <message>
        <source>The number of Americans who have died of smoking related causes since you started this program.</source>
        <translation>Het aantal Amerikanen dat sinds de start van dit programma is overleden aan de gevolgen van roken.</translation>
    </message>
    <message>
        <source>599 Ingredients Found in Cigarettes</source>
        <translation>599 ingrediënten in sigaretten</translation>
    </message>
    <message>
        <source>Some Health Benefits From Quitting</source>
        <translation>Gezondheidswinst van het stoppen</translation>
    </message>
    <message>
        <source>Low-tar cigarettes are safer?</source>
        <translation>Zijn teerarme sigaretten veiliger?</translation>
    </message>
    <message>
        <source>Some famous dead smokers and chewers</source>
        <translation>Bekende tabaksdoden</translation>
    </message>
    <message>
        <source>Cigarette Smoking-Related Mortality</source>
        <translation>Sterfte door het roken van sigaretten</translation>
    </message>
    <message>
        <source>Copy Above Info to Clipboard</source>
        <translation>Bovenstaande info naar klembord</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Copies this web address to the clipboard</source>
        <translation>Kopieert dit webadres naar het klembord</translation>
    </message>
    <message>
        <source>Closes the information window</source>
        <translation>Sluit het informatievenster</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::JournalWindow</name>
    <message>
        <source>New Journal Entry</source>
        <translation>Nieuwe pagina</translation>
    </message>
    <message>
        <source>View Journal</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <source>Edit / Delete Entry</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete Journal</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Click here to insert </source>
        <translation>Klik hier om in te voegen: </translation>
    </message>
    <message>
        <source>Add to Journal</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Click the date to view entry</source>
        <translation>Klik op de datum om de pagina te zien</translation>
    </message>
    <message>
        <source>Dates of the entries</source>
        <translation>Data van de pagina&apos;s</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>Dagboekpagina</translation>
    </message>
    <message>
        <source>New journal entry</source>
        <translation>Nieuwe dagboekpagina</translation>
    </message>
    <message>
        <source>Opens the journal file in the text editor</source>
        <translation>Opent het dagboekbestand in de teksteditor</translation>
    </message>
    <message>
        <source>Closes the journal</source>
        <translation>Sluit het dagboek</translation>
    </message>
    <message>
        <source>Inserts the sentence beside it into the entry</source>
        <translation>Voegt de zin ernaast in de pagina in</translation>
    </message>
    <message>
        <source>Inserts this sentence into the entry</source>
        <translation>Voegt deze zin in de pagina in</translation>
    </message>
    <message>
        <source>Drops the new entry</source>
        <translation>Gooit de nieuwe pagina weg</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::LabelGrid</name>
    <message>
        <source>Row %1, free</source>
        <translation>Rij %1, vrij</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation type="vanished">%1, geselecteerd</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::LineLimitedEdit</name>
    <message>
        <source>The paste was not added: a line can hold at most %1 characters</source>
        <translation>Niet geplakt: een regel kan hoogstens %1 tekens bevatten</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::MainWindow</name>
    <message>
        <source>Change Quit Data</source>
        <translation>Stopgegevens wijzigen</translation>
    </message>
    <message>
        <source>Add, change or delete the people and their quit data</source>
        <translation>Personen en hun stopgegevens toevoegen, wijzigen of verwijderen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copies the selected person&apos;s clipboard text</source>
        <translation>Kopieert de klembordtekst van de gekozen persoon</translation>
    </message>
    <message>
        <source>Copy Group Clipboard</source>
        <translation>Groep naar klembord</translation>
    </message>
    <message>
        <source>Copies the clipboard text of every person, one after another</source>
        <translation>Kopieert de klembordtekst van iedere persoon, na elkaar</translation>
    </message>
    <message>
        <source>Change Clipboard</source>
        <translation>Klembord wijzigen</translation>
    </message>
    <message>
        <source>Edit the clipboard text of the selected person</source>
        <translation>De klembordtekst van de gekozen persoon bewerken</translation>
    </message>
    <message>
        <source>Shows the figures with more or fewer decimal places</source>
        <translation>Toont de cijfers met meer of minder decimalen</translation>
    </message>
    <message>
        <source>Click Here For Your Personal Milestones!</source>
        <translation>Klik hier voor uw persoonlijke mijlpalen!</translation>
    </message>
    <message>
        <source>Milestones, target calculators and reports for the selected person</source>
        <translation>Mijlpalen, doelcalculators en rapporten voor de gekozen persoon</translation>
    </message>
    <message>
        <source>Change Background Color</source>
        <translation>Achtergrond wijzigen</translation>
    </message>
    <message>
        <source>Why no cloud background?</source>
        <translation>Waarom geen wolken?</translation>
    </message>
    <message>
        <source>Quitting 101 (Info)</source>
        <translation>Over stoppen (info)</translation>
    </message>
    <message>
        <source>Facts about smoking and quitting</source>
        <translation>Feiten over roken en stoppen</translation>
    </message>
    <message>
        <source>Time / Life Saved</source>
        <translation>Tijd / leven gewonnen</translation>
    </message>
    <message>
        <source>How much time of life the selected person has saved</source>
        <translation>Hoeveel levenstijd de gekozen persoon heeft gewonnen</translation>
    </message>
    <message>
        <source>Progress Charts</source>
        <translation>Voortgangsgrafieken</translation>
    </message>
    <message>
        <source>Charts of the selected person&apos;s progress and the group totals</source>
        <translation>Grafieken van de voortgang van de gekozen persoon en de groepstotalen</translation>
    </message>
    <message>
        <source>Cravings &amp; Slips</source>
        <translation>Trek &amp; uitglijders</translation>
    </message>
    <message>
        <source>Log a craving or a slip of the selected person, or ride a craving out</source>
        <translation>Trek of een uitglijder van de gekozen persoon noteren, of trek uitzitten</translation>
    </message>
    <message>
        <source>Backup &amp; Export</source>
        <translation>Back-up &amp; export</translation>
    </message>
    <message>
        <source>Back up, restore or export the program&apos;s files</source>
        <translation>De bestanden van het programma back-uppen, terugzetten of exporteren</translation>
    </message>
    <message>
        <source>Journal Entry</source>
        <translation>Dagboekpagina</translation>
    </message>
    <message>
        <source>The selected person&apos;s journal</source>
        <translation>Het dagboek van de gekozen persoon</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>About Larkwell</source>
        <translation>Over Larkwell</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Bronnen</translation>
    </message>
    <message>
        <source>Where the program&apos;s health facts come from</source>
        <translation>Waar de gezondheidsfeiten van het programma vandaan komen</translation>
    </message>
    <message>
        <source>Congratulations on quitting cigarettes!<byte value="xd"/><byte value="xd"/>Are you sure you want to quit the program?</source>
        <translation>Gefeliciteerd met het stoppen met roken!<byte value="xd"/><byte value="xd"/>Weet u zeker dat u het programma wilt afsluiten?</translation>
    </message>
    <message>
        <source>For everyone who quit</source>
        <translation>Voor alle stoppers</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>minder dan een minuut</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Unable to calculate</source>
        <translation>Niet te berekenen</translation>
    </message>
    <message>
        <source>%1 has not smoked for %2</source>
        <translation>%1 rookt al %2 niet meer</translation>
    </message>
    <message>
        <source>Exit Program?</source>
        <translation>Programma afsluiten?</translation>
    </message>
    <message>
        <source>Unable to save background color</source>
        <translation>Achtergrondkleur kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Niet-gerookte sigaretten</translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation>Bespaard geld</translation>
    </message>
    <message>
        <source>Has not smoked for:</source>
        <translation>Rookvrij:</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Group Totals</source>
        <translation>Groepstotalen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Quit Date:</source>
        <translation>Stopdatum:</translation>
    </message>
    <message>
        <source>Quit Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Cigarettes per day:</source>
        <translation>Sigaretten per dag:</translation>
    </message>
    <message>
        <source>Cost per pack of 20:</source>
        <translation>Prijs per 20 stuks:</translation>
    </message>
    <message>
        <source>Quit Information</source>
        <translation>Stopgegevens</translation>
    </message>
    <message>
        <source>Larkwell</source>
        <translation>Larkwell</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::MilestonesWindow</name>
    <message>
        <source>Add to calendar…</source>
        <translation>Aan agenda toevoegen…</translation>
    </message>
    <message>
        <source>Saves the coming milestones as a calendar file</source>
        <translation>Slaat de komende mijlpalen op als agendabestand</translation>
    </message>
    <message>
        <source>Asks for a target of %1 and tells when it is reached</source>
        <translation>Vraagt om een doel aan %1 en zegt wanneer het is bereikt</translation>
    </message>
    <message>
        <source>Time / Life Saved Per Minute</source>
        <translation>Minuten per sigaret</translation>
    </message>
    <message>
        <source>&quot;Time / Life Saved&quot; Explained...</source>
        <translation>“Tijd / leven gewonnen” uitgelegd...</translation>
    </message>
    <message>
        <source>Old Smoking Stats</source>
        <translation>Oude rookstatistieken</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Rente</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Add the coming milestones to a calendar</source>
        <translation>De komende mijlpalen aan een agenda toevoegen</translation>
    </message>
    <message>
        <source>The coming milestones were saved to %1. Open that file with your calendar program to add them; opening it again later updates them.</source>
        <translation>De komende mijlpalen zijn opgeslagen in %1. Open dat bestand met uw agendaprogramma om ze toe te voegen; later opnieuw openen werkt ze bij.</translation>
    </message>
    <message>
        <source>%1 set to %2.</source>
        <translation>%1 ingesteld op %2.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::NotificationChoiceBox</name>
    <message>
        <source>Every milestone</source>
        <translation>Elke mijlpaal</translation>
    </message>
    <message>
        <source>A notification for each milestone anyone reaches, up to one a minute</source>
        <translation>Een melding voor elke mijlpaal die iemand bereikt, hoogstens één per minuut</translation>
    </message>
    <message>
        <source>Major milestones only</source>
        <translation>Alleen grote mijlpalen</translation>
    </message>
    <message>
        <source>The first of each unit and every tenfold count (1, 10, 100 ... minutes, hours, days, cigarettes, money saved), and every year</source>
        <translation>De eerste van elke eenheid en elk tienvoud (1, 10, 100 ... minuten, uren, dagen, sigaretten, bespaard geld), en elk jaar</translation>
    </message>
    <message>
        <source>No milestones</source>
        <translation>Geen mijlpalen</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Geen meldingen</translation>
    </message>
    <message>
        <source>Which milestones a desktop notification tells of, for anyone in the table, while the program runs</source>
        <translation>Welke mijlpalen een bureaubladmelding meldt, voor iedereen in de tabel, zolang het programma draait</translation>
    </message>
    <message>
        <source>&amp;Notify me of:</source>
        <translation>&amp;Meld mij:</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::PeopleChoiceWindow</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Quit date</source>
        <translation>Stopdatum</translation>
    </message>
    <message>
        <source>Quit time</source>
        <translation>Stoptijd</translation>
    </message>
    <message>
        <source>Cigarettes a day</source>
        <translation>Sigaretten per dag</translation>
    </message>
    <message>
        <source>Cost of a pack</source>
        <translation>Prijs van een pakje</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Started smoking</source>
        <translation>Begonnen met roken</translation>
    </message>
    <message>
        <source>Minutes a cigarette</source>
        <translation>Minuten per sigaret</translation>
    </message>
    <message>
        <source>Larkwell - Choose Between Two Versions</source>
        <translation>Larkwell - Kiezen tussen twee versies</translation>
    </message>
    <message>
        <source>Both computers&apos; versions agree; there is nothing to choose.</source>
        <translation>De versies van beide computers komen overeen; er valt niets te kiezen.</translation>
    </message>
    <message>
        <source>This computer and %1 both changed the people below while they were apart. Choose which version to keep for each; the fields that differ are in bold. Nothing is changed until you apply.</source>
        <translation>Deze computer en %1 hebben de personen hieronder allebei gewijzigd terwijl ze gescheiden waren. Kies per persoon welke versie blijft; velden die verschillen zijn vet. Er verandert niets tot u toepast.</translation>
    </message>
    <message>
        <source>Person %1: %2</source>
        <translation>Persoon %1: %2</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Deze computer</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (verschilt)</translation>
    </message>
    <message>
        <source>%1 on this computer</source>
        <translation>%1 op deze computer</translation>
    </message>
    <message>
        <source>%1 on the other computer</source>
        <translation>%1 op de andere computer</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s</source>
        <translation>Deze houden</translation>
    </message>
    <message>
        <source>Take the other computer&apos;s</source>
        <translation>De andere nemen</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s version of person %1</source>
        <translation>De versie van deze computer van persoon %1 houden</translation>
    </message>
    <message>
        <source>Take the other computer&apos;s version of person %1</source>
        <translation>De versie van de andere computer van persoon %1 nemen</translation>
    </message>
    <message>
        <source>The people both computers changed</source>
        <translation>De personen die beide computers wijzigden</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The people changed while you chose; nothing was written. The two versions will be shown again.</source>
        <translation>De personen zijn gewijzigd terwijl u koos; er is niets geschreven. De twee versies worden opnieuw getoond.</translation>
    </message>
    <message>
        <source>Your choice could not be written: %1</source>
        <translation>Uw keuze kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>the other computer (%1)</source>
        <translation>de andere computer (%1)</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::PriceHistoryWindow</name>
    <message>
        <source>  to  </source>
        <translation>  tot  </translation>
    </message>
    <message>
        <source>LARKWELL - Price History</source>
        <translation>LARKWELL - Prijsgeschiedenis</translation>
    </message>
    <message>
        <source>&amp;Periods of %1 (from, until, cost per pack):</source>
        <translation>&amp;Perioden van %1 (van, tot, prijs per pakje):</translation>
    </message>
    <message>
        <source>Until &amp;date</source>
        <translation>Tot &amp;datum</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Tijd</translation>
    </message>
    <message>
        <source>C&amp;ost per pack</source>
        <translation>Prijs per pa&amp;kje</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>T&amp;oevoegen</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Wijzigen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Money saved: %1 before the change, %2 after it</source>
        <translation>Bespaard geld: %1 vóór de wijziging, %2 erna</translation>
    </message>
    <message>
        <source>Money saved: %1</source>
        <translation>Bespaard geld: %1</translation>
    </message>
    <message>
        <source>Please pick an earlier price in the list: the current cost is changed in the entry window.</source>
        <translation>Kies een eerdere prijs in de lijst: de huidige prijs wijzigt u in het invoervenster.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ProgressCompanion</name>
    <message>
        <source>The progress charts cannot be shown: a part of the program is missing or damaged. Installing the program again puts it back.</source>
        <translation>De voortgangsgrafieken kunnen niet worden getoond: een deel van het programma ontbreekt of is beschadigd. Het programma opnieuw installeren zet het terug.</translation>
    </message>
    <message>
        <source>Notifications paused until %1</source>
        <translation>Meldingen gepauzeerd tot %1</translation>
    </message>
    <message>
        <source>Resume notifications</source>
        <translation>Meldingen hervatten</translation>
    </message>
    <message>
        <source>Pause notifications for an hour</source>
        <translation>Meldingen een uur pauzeren</translation>
    </message>
    <message>
        <source>Show Larkwell</source>
        <translation>Larkwell tonen</translation>
    </message>
    <message>
        <source>Progress Charts</source>
        <translation>Voortgangsgrafieken</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Cravings &amp;&amp; Slips</source>
        <translation>Trek &amp;&amp; uitglijders</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ProgressWindow</name>
    <message>
        <source>Milestones</source>
        <translation>Mijlpalen</translation>
    </message>
    <message>
        <source>Money saved in %1</source>
        <translation>Bespaard geld in %1</translation>
    </message>
    <message>
        <source>Time to the quit</source>
        <translation>Tijd tot de stop</translation>
    </message>
    <message>
        <source>Cigarettes until the quit</source>
        <translation>Sigaretten tot de stop</translation>
    </message>
    <message>
        <source>Cigarettes and money until the quit</source>
        <translation>Sigaretten en geld tot de stop</translation>
    </message>
    <message>
        <source>Money until the quit in %1</source>
        <translation>Geld tot de stop in %1</translation>
    </message>
    <message>
        <source>Time since the quit on %1</source>
        <translation>Tijd sinds de stop op %1</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Niet-gerookte sigaretten</translation>
    </message>
    <message>
        <source>Cigarettes to the next milestone</source>
        <translation>Sigaretten tot de volgende mijlpaal</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Bespaard geld</translation>
    </message>
    <message>
        <source>Money to the next milestone</source>
        <translation>Geld tot de volgende mijlpaal</translation>
    </message>
    <message>
        <source>Group totals</source>
        <translation>Groepstotalen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Group totals: nobody in the group has quit yet</source>
        <translation>Groepstotalen: nog niemand in de groep is gestopt</translation>
    </message>
    <message>
        <source> (left out, their data cannot be calculated: %1)</source>
        <translation> (weggelaten, hun gegevens zijn niet te berekenen: %1)</translation>
    </message>
    <message>
        <source>Your pension for quitting</source>
        <translation>Uw pensioen voor het stoppen</translation>
    </message>
    <message>
        <source>Time from today</source>
        <translation>Tijd vanaf vandaag</translation>
    </message>
    <message>
        <source>Savings with interest in %1</source>
        <translation>Spaargeld met rente in %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Bij %1</translation>
    </message>
    <message>
        <source>Res&amp;ume notifications</source>
        <translation>Meldingen &amp;hervatten</translation>
    </message>
    <message>
        <source>Pa&amp;use for an hour</source>
        <translation>Een uur pa&amp;uzeren</translation>
    </message>
    <message>
        <source>&amp;Cigarettes and money</source>
        <translation>&amp;Sigaretten en geld</translation>
    </message>
    <message>
        <source>&amp;Group totals</source>
        <translation>&amp;Groepstotalen</translation>
    </message>
    <message>
        <source>&amp;Pension</source>
        <translation>&amp;Pensioen</translation>
    </message>
    <message>
        <source>Show as &amp;table</source>
        <translation>Als &amp;tabel tonen</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>Afbeelding e&amp;xporteren...</translation>
    </message>
    <message>
        <source>C&amp;ravings &amp;&amp; Slips</source>
        <translation>T&amp;rek &amp;&amp; uitglijders</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Grafieken</translation>
    </message>
    <message>
        <source>Since %1: %2</source>
        <translation>Sinds %1: %2</translation>
    </message>
    <message>
        <source>Export the chart as a PNG or SVG picture</source>
        <translation>De grafiek exporteren als PNG- of SVG-afbeelding</translation>
    </message>
    <message>
        <source>Pictures are saved as PNG or SVG files. Please choose a file name that ends in .png or .svg.</source>
        <translation>Afbeeldingen worden opgeslagen als PNG- of SVG-bestand. Kies een bestandsnaam die eindigt op .png of .svg.</translation>
    </message>
    <message>
        <source>Unable to save the picture to %1. Please choose another folder or file name.</source>
        <translation>De afbeelding kon niet worden opgeslagen in %1. Kies een andere map of bestandsnaam.</translation>
    </message>
    <message>
        <source>; rising %1 cigarettes and %2 a day</source>
        <translation>; elke dag %1 sigaretten en %2 meer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::SingleInstance</name>
    <message>
        <source>Only one Larkwell may work on the same data at a time, so that neither overwrites the changes of the other.</source>
        <translation>Er mag maar één Larkwell tegelijk met dezelfde gegevens werken, zodat geen van beide de wijzigingen van de ander overschrijft.</translation>
    </message>
    <message>
        <source>Larkwell is already open with the data in %1.<byte value="xd"/><byte value="xd"/>Its window has been brought to the front.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Larkwell is al geopend met de gegevens in %1.<byte value="xd"/><byte value="xd"/>Het venster is naar voren gehaald.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Another Larkwell holds the data in %1, but it did not answer.<byte value="xd"/><byte value="xd"/>It may be starting or closing: wait a moment, then start Larkwell again.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Een andere Larkwell houdt de gegevens in %1 vast, maar gaf geen antwoord.<byte value="xd"/><byte value="xd"/>Misschien start of stopt hij net: wacht even en start Larkwell dan opnieuw.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Larkwell is already open with the data in %1, on the computer %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>If Larkwell no longer runs there, remove the file %4 from the folder and start it again.</source>
        <translation>Larkwell is al geopend met de gegevens in %1, op de computer %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>Als Larkwell daar niet meer draait, verwijder dan het bestand %4 uit de map en start het opnieuw.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>Free some space on it, then start Larkwell again.</source>
        <translation>Maak er wat ruimte vrij en start Larkwell dan opnieuw.</translation>
    </message>
    <message>
        <source>the folder cannot be written%1</source>
        <translation>er kan niet in de map worden geschreven%1</translation>
    </message>
    <message>
        <source>Allow yourself to write to the folder, then start Larkwell again.</source>
        <translation>Geef uzelf schrijfrechten op de map en start Larkwell dan opnieuw.</translation>
    </message>
    <message>
        <source>a folder named %1 lies there, where Larkwell keeps its lock file</source>
        <translation>daar staat een map met de naam %1, waar Larkwell zijn vergrendelingsbestand bewaart</translation>
    </message>
    <message>
        <source>Move that folder elsewhere, then start Larkwell again.</source>
        <translation>Verplaats die map naar elders en start Larkwell dan opnieuw.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made there%2</source>
        <translation>zijn vergrendelingsbestand %1 kan daar niet worden gemaakt%2</translation>
    </message>
    <message>
        <source>Start Larkwell again; if this goes on, check the folder and its disk.</source>
        <translation>Start Larkwell opnieuw; blijft dit gebeuren, controleer dan de map en de schijf.</translation>
    </message>
    <message>
        <source>Larkwell cannot open the data in %1, because %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>Larkwell works on its data only while it holds the folder&apos;s lock, so that no second Larkwell can overwrite your changes.</source>
        <translation>Larkwell kan de gegevens in %1 niet openen, omdat %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>Larkwell werkt alleen met zijn gegevens zolang het de vergrendeling van de map heeft, zodat geen tweede Larkwell uw wijzigingen kan overschrijven.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::StartAtLoginBox</name>
    <message>
        <source>&amp;Start Larkwell when I log in</source>
        <translation>Larkwell starten bij &amp;aanmelden</translation>
    </message>
    <message>
        <source>Starts Larkwell in the tray when you log in to the desktop, so that its figures and notifications are there all day</source>
        <translation>Start Larkwell in het systeemvak wanneer u zich aanmeldt, zodat de cijfers en meldingen de hele dag bij de hand zijn</translation>
    </message>
    <message>
        <source>Larkwell cannot be set to start when you log in: %1</source>
        <translation>Larkwell kan niet worden ingesteld om te starten bij het aanmelden: %1</translation>
    </message>
    <message>
        <source>Larkwell cannot be kept from starting when you log in: %1</source>
        <translation>Larkwell kan niet worden belet om bij het aanmelden te starten: %1</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::SyncFolderNotice</name>
    <message>
        <source>The data folder lies in the synced folder %1. Its lock, its backups and its unfinished writes belong to this computer alone, so they are now left out of the sync (%2).</source>
        <translation>De gegevensmap staat in de gesynchroniseerde map %1. Het slot, de back-ups en de onvoltooide schrijfacties horen alleen bij deze computer en worden nu dus buiten de synchronisatie gehouden (%2).</translation>
    </message>
    <message>
        <source>The synced folder&apos;s %1 could not be brought up to date: %2</source>
        <translation>Het bestand %1 van de gesynchroniseerde map kon niet worden bijgewerkt: %2</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::TimelinePanel</name>
    <message>
        <source>Your body recovers</source>
        <translation>Uw lichaam herstelt</translation>
    </message>
    <message>
        <source>Reached on %1</source>
        <translation>Bereikt op %1</translation>
    </message>
    <message>
        <source>Under way since %1</source>
        <translation>Bezig sinds %1</translation>
    </message>
    <message>
        <source>Next, in %1</source>
        <translation>Hierna, over %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Vanaf %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Bron: %1</translation>
    </message>
</context>
<context>
    <name>milestones</name>
    <message>
        <source>Milestones After Quitting Cigarettes</source>
        <translation>Mijlpalen na het stoppen met roken</translation>
    </message>
    <message>
        <source>Find a day to celebrate! Your next milestone is:</source>
        <translation>Een dag om te vieren! Uw volgende mijlpaal:</translation>
    </message>
    <message>
        <source>Change Start Date</source>
        <translation>Begindatum wijzigen</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n maand</numerusform>
            <numerusform>%n maanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n jaar</numerusform>
            <numerusform>%n jaar</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit date: %1</source>
        <translation>Stopdatum: %1</translation>
    </message>
    <message>
        <source>You&apos;ve quit smoking for:</source>
        <translation>U bent al rookvrij:</translation>
    </message>
    <message>
        <source>You&apos;ve quit for a total of:</source>
        <translation>In totaal rookvrij:</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>By quitting you&apos;ve smoked %1 fewer cigarettes.</source>
        <translation>Door te stoppen hebt u %1 sigaretten minder gerookt.</translation>
    </message>
    <message>
        <source>Sadly, you have %1 cigarettes yet to smoke.</source>
        <translation>Helaas moet u nog %1 sigaretten roken.</translation>
    </message>
    <message>
        <source>You&apos;ve quit for %1 of the time you smoked.</source>
        <translation>Uw rookvrije tijd is %1 van de tijd dat u rookte.</translation>
    </message>
    <message>
        <source>There is more benefit to quitting now - not later.</source>
        <translation>Nu stoppen levert meer op - niet later.</translation>
    </message>
    <message>
        <source>At %1 minutes per cigarette your time / life is longer by</source>
        <translation>Bij %1 minuten per sigaret wint u aan tijd / leven:</translation>
    </message>
    <message>
        <source>Start date: %1</source>
        <translation>Begindatum: %1</translation>
    </message>
    <message>
        <source>You smoked a cigarette every %1 seconds.</source>
        <translation>U rookte elke %1 seconden een sigaret.</translation>
    </message>
    <message>
        <source>You smoked %1 cigarettes.</source>
        <translation>U hebt %1 sigaretten gerookt.</translation>
    </message>
    <message>
        <source>At an average length of 3.22 in (82 mm), all the cigarettes</source>
        <translation>Bij een gemiddelde lengte van 82 mm (3,22 in) zouden alle</translation>
    </message>
    <message>
        <source>you&apos;ve smoked, if placed end to end, would reach:</source>
        <translation>sigaretten die u rookte, achter elkaar gelegd, reiken:</translation>
    </message>
    <message>
        <source>%1 total inches</source>
        <translation>in totaal %1 inch</translation>
    </message>
    <message>
        <source>%1 total feet</source>
        <translation>in totaal %1 voet</translation>
    </message>
    <message>
        <source>%1 total yards</source>
        <translation>in totaal %1 yard</translation>
    </message>
    <message>
        <source>%1 total meters</source>
        <translation>in totaal %1 meter</translation>
    </message>
    <message>
        <source>%1 total kilometers</source>
        <translation>in totaal %1 kilometer</translation>
    </message>
    <message>
        <source>%1 total miles</source>
        <translation>in totaal %1 mijl</translation>
    </message>
    <message>
        <source>At %1 minutes per cigarette your time / life is shorter by</source>
        <translation>Bij %1 minuten per sigaret verliest u aan tijd / leven:</translation>
    </message>
    <message>
        <source>Your out of pocket cost was %1 at today&apos;s price.</source>
        <translation>Tegen de huidige prijs hebt u %1 uitgegeven.</translation>
    </message>
    <message>
        <source>Your out of pocket cost was %1.</source>
        <translation>U hebt %1 uitgegeven.</translation>
    </message>
    <message>
        <source>The same money in the bank at %1 percent interest</source>
        <translation>Hetzelfde geld op de bank tegen %1 procent rente</translation>
    </message>
    <message>
        <source> would have given you %1.</source>
        <translation> had u %1 opgeleverd.</translation>
    </message>
    <message>
        <source> would have given you an amount %1.</source>
        <translation> had u een bedrag van %1 opgeleverd.</translation>
    </message>
    <message>
        <source>You smoked for:</source>
        <translation>U hebt gerookt:</translation>
    </message>
    <message>
        <source>You smoked for a total of:</source>
        <translation>U hebt in totaal gerookt:</translation>
    </message>
    <message>
        <source>Your pension or &apos;life insurance&apos; for quitting</source>
        <translation>Uw pensioen of ‘levensverzekering’ voor het</translation>
    </message>
    <message>
        <source>cigarettes is the amount of money you can save</source>
        <translation>stoppen is het geld dat u voor uzelf kunt sparen</translation>
    </message>
    <message>
        <source>for yourself instead of giving it to the tobacco</source>
        <translation>in plaats van het aan de tabaksfabrikanten te</translation>
    </message>
    <message>
        <source>companies. The money you could have by quitting</source>
        <translation>geven. Het geld dat u door te stoppen zou hebben</translation>
    </message>
    <message>
        <source>cigarettes at %1 percent interest would be...</source>
        <translation>bij %1 procent rente, zou zijn...</translation>
    </message>
    <message>
        <source>(saving at today&apos;s price of a pack)</source>
        <translation>(gespaard tegen de huidige prijs per pakje)</translation>
    </message>
    <message>
        <source>  ...in %1 years: %2</source>
        <translation>  ...over %1 jaar: %2</translation>
    </message>
    <message>
        <source>Quitting cigarettes is your best life insurance!</source>
        <translation>Stoppen met roken is uw beste levensverzekering!</translation>
    </message>
    <message>
        <source>In very many ways, it&apos;s a decision you can live with!</source>
        <translation>In heel veel opzichten een besluit waarmee u kunt leven!</translation>
    </message>
    <message>
        <source>Quit date is before the start date?</source>
        <translation>Stopdatum vóór de begindatum?</translation>
    </message>
    <message>
        <source>too large to show</source>
        <translation>te groot om te tonen</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 bespaard</translation>
    </message>
    <message numerus="yes">
        <source>%n cigarette(s) not smoked</source>
        <translation>
            <numerusform>%n sig. niet gerookt</numerusform>
            <numerusform>%n sig. niet gerookt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s) (%1 cigs) not smoked</source>
        <translation>
            <numerusform>%n pakje (%1 sig.) niet gerookt</numerusform>
            <numerusform>%n pakjes (%1 sig.) niet gerookt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n seconde ‘tijd / leven gewonnen’</numerusform>
            <numerusform>%n seconden ‘tijd / leven gewonnen’</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n minuut ‘tijd / leven gewonnen’</numerusform>
            <numerusform>%n minuten ‘tijd / leven gewonnen’</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n uur ‘tijd / leven gewonnen’</numerusform>
            <numerusform>%n uur ‘tijd / leven gewonnen’</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n dag ‘tijd / leven gewonnen’</numerusform>
            <numerusform>%n dagen ‘tijd / leven gewonnen’</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n week ‘tijd / leven gewonnen’</numerusform>
            <numerusform>%n weken ‘tijd / leven gewonnen’</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n jaar ‘tijd / leven gewonnen’</numerusform>
            <numerusform>%n jaar ‘tijd / leven gewonnen’</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s Milestones and Statistics as of %2</source>
        <translation>Mijlpalen en statistieken van %1 op %2</translation>
    </message>
    <message>
        <source>The minutes per cigarette could not be saved. Check that the file %1 can be written and try again.</source>
        <translation>De minuten per sigaret konden niet worden opgeslagen. Controleer of het bestand %1 kan worden geschreven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The start date could not be saved. Check that the file %1 can be written and try again.</source>
        <translation>De begindatum kon niet worden opgeslagen. Controleer of het bestand %1 kan worden geschreven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Enter the date you started smoking as MM/DD/YYYY, or as MM/DD/YYYY HH:MM:SS with one space between the year and the hour. The start date stays as it was.</source>
        <translation>“%1” is geen datum. Voer in wanneer u begon met roken, als DD-MM-JJJJ of als DD-MM-JJJJ UU:MM:SS met één spatie tussen het jaar en het uur. De begindatum blijft zoals hij was.</translation>
    </message>
    <message>
        <source>To find a different milestone unique for %1&apos;s quit date and smoking habit, click an option below.</source>
        <translation>Klik hieronder op een optie voor een andere mijlpaal die past bij de stopdatum en de rookgewoonte van %1.</translation>
    </message>
    <message>
        <source>Your Pension for Quitting</source>
        <translation>Uw pensioen voor het stoppen</translation>
    </message>
    <message>
        <source>Current Quit Stats</source>
        <translation>Huidige stopstatistieken</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes. Type the minutes one cigarette takes, such as 10 or 7.5, or choose Skip.</source>
        <translation>“%1” is geen aantal minuten. Typ de minuten die één sigaret duurt, zoals 10 of 7,5, of kies Overslaan.</translation>
    </message>
    <message>
        <source>Enter the date you started smoking. If you don&apos;t know for sure, just guess.<byte value="xd"/><byte value="xd"/>The date format is MM/DD/YYYY. This means that for April 5th, 1995 you would enter 04/05/1995. If you enter another format, it won&apos;t work.<byte value="xd"/><byte value="xd"/>If you want to put in a start time, the format is MM/DD/YYYY HH:MM:SS with one space between the year and the hour.</source>
        <translation>Voer in wanneer u begon met roken. Weet u het niet zeker, schat het dan gewoon.<byte value="xd"/><byte value="xd"/>De datumnotatie is DD-MM-JJJJ. Voor 5 april 1995 voert u dus 05-04-1995 in. Een andere notatie werkt niet.<byte value="xd"/><byte value="xd"/>Wilt u ook een begintijd invoeren, dan is de notatie DD-MM-JJJJ UU:MM:SS met één spatie tussen het jaar en het uur.</translation>
    </message>
    <message>
        <source>Enter the date you started smoking...</source>
        <translation>Voer in wanneer u begon met roken...</translation>
    </message>
    <message>
        <source>Find a day to celebrate!</source>
        <translation>Een dag om te vieren!</translation>
    </message>
    <message>
        <source>Change Default Start Date!</source>
        <translation>Begindatum invullen!</translation>
    </message>
    <message>
        <source>Please select a displayed name for whom to collect milestones.</source>
        <translation>Kies een getoonde naam om mijlpalen voor te verzamelen.</translation>
    </message>
    <message>
        <source>All information has been sent to the printer.<byte value="xd"/>
<byte value="xd"/>
If you have any difficulty printing, copy the information to the clipboard, paste it into your favorite word processor and print it from there.</source>
        <translation>Alle gegevens zijn naar de printer gestuurd.<byte value="xd"/>
<byte value="xd"/>
Lukt het afdrukken niet goed, kopieer de gegevens dan naar het klembord, plak ze in uw tekstverwerker en druk ze daar af.</translation>
    </message>
    <message>
        <source>A problem occurred while trying to print. Unable to print. If you continue to have difficulty printing, copy the information to the clipboard, paste it into your favorite word processor and print it from there.</source>
        <translation>Er trad een probleem op bij het afdrukken. Afdrukken is niet gelukt. Blijft het afdrukken lastig, kopieer de gegevens dan naar het klembord, plak ze in uw tekstverwerker en druk ze daar af.</translation>
    </message>
    <message>
        <source>The clipboard is ready. Go to any word processor and click on Edit then Paste.</source>
        <translation>Het klembord is klaar. Ga naar een tekstverwerker en kies Bewerken en dan Plakken.</translation>
    </message>
    <message>
        <source>The minutes per cigarette are too large to be stored.</source>
        <translation>De minuten per sigaret zijn te groot om op te slaan.</translation>
    </message>
    <message>
        <source>To find a different milestone unique for your quit date and smoking habit, click an option below.</source>
        <translation>Klik hieronder op een optie voor een andere mijlpaal die past bij uw stopdatum en rookgewoonte.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>second</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuut</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uren</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>weken</translation>
    </message>
    <message>
        <source>week</source>
        <translation>week</translation>
    </message>
    <message>
        <source>months</source>
        <translation>maanden</translation>
    </message>
    <message>
        <source>month</source>
        <translation>maand</translation>
    </message>
    <message>
        <source>years</source>
        <translation>jaren</translation>
    </message>
    <message>
        <source>year</source>
        <translation>jaar</translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation>Bespaard geld</translation>
    </message>
    <message>
        <source>Number of Cigarettes Not Smoked</source>
        <translation>Aantal niet-gerookte sigaretten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Weken</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Maanden</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jaren</translation>
    </message>
    <message>
        <source>Wow - too much! Outside of calculation limits.</source>
        <translation>Wauw - te veel! Buiten de rekengrenzen.</translation>
    </message>
    <message>
        <source>Outside of calculation limits.</source>
        <translation>Buiten de rekengrenzen.</translation>
    </message>
    <message>
        <source>You enter the amount of %1 to target since quitting and the result will be calculated based on your quit date.</source>
        <translation>U voert het aantal %1 sinds het stoppen in als doel, en het resultaat wordt berekend op basis van uw stopdatum.</translation>
    </message>
    <message>
        <source>How many %1 from the time you quit?</source>
        <translation>Hoeveel %1 vanaf uw stop?</translation>
    </message>
    <message>
        <source>%1 %2 from when you quit: %3</source>
        <translation>%1 %2 na uw stop: %3</translation>
    </message>
    <message>
        <source>You enter the target number of cigarettes not smoked, the date you obtain this will be calculated based on your quit date.</source>
        <translation>U voert als doel een aantal niet-gerookte sigaretten in; de datum waarop u dat bereikt, wordt berekend op basis van uw stopdatum.</translation>
    </message>
    <message>
        <source>How many cigarettes not smoked?</source>
        <translation>Hoeveel niet-gerookte sigaretten?</translation>
    </message>
    <message>
        <source>You enter the amount of money you want to save by quitting cigarettes. The date this can be achieved will be calculated based on your quit date and smoking habit. Compound interest not (yet) shown.</source>
        <translation>U voert het bedrag in dat u door het stoppen wilt sparen. De datum waarop dat lukt, wordt berekend op basis van uw stopdatum en rookgewoonte. Samengestelde rente wordt (nog) niet getoond.</translation>
    </message>
    <message>
        <source>How much money to be saved?</source>
        <translation>Hoeveel geld wilt u sparen?</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>last year</source>
        <translation>afgelopen jaar</translation>
    </message>
    <message>
        <source>last month</source>
        <translation>afgelopen maand</translation>
    </message>
    <message>
        <source>20 minutes</source>
        <translation>20 minuten</translation>
    </message>
    <message>
        <source>Your pulse and your blood pressure come down.</source>
        <translation>Uw hartslag en uw bloeddruk dalen.</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 uur</translation>
    </message>
    <message>
        <source>The carbon monoxide that smoke leaves in your blood is back down to a normal level.</source>
        <translation>Het koolmonoxide dat rook in uw bloed achterlaat, is weer gedaald tot een normaal niveau.</translation>
    </message>
    <message>
        <source>2 to 12 weeks</source>
        <translation>2 tot 12 weken</translation>
    </message>
    <message>
        <source>Blood flows better through your body, and your lungs work better.</source>
        <translation>Uw bloed stroomt beter door uw lichaam en uw longen werken beter.</translation>
    </message>
    <message>
        <source>1 to 9 months</source>
        <translation>1 tot 9 maanden</translation>
    </message>
    <message>
        <source>You cough less, and you run short of breath less often.</source>
        <translation>U hoest minder en u bent minder vaak kortademig.</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 jaar</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is down to about half a smoker&apos;s.</source>
        <translation>Uw risico op coronaire hartziekte is gedaald tot ongeveer de helft van dat van een roker.</translation>
    </message>
    <message>
        <source>5 to 15 years</source>
        <translation>5 tot 15 jaar</translation>
    </message>
    <message>
        <source>Somewhere in these years your risk of a stroke comes down to a non-smoker&apos;s.</source>
        <translation>Ergens in deze jaren daalt uw risico op een beroerte tot dat van een niet-roker.</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 jaar</translation>
    </message>
    <message>
        <source>Your risk of lung cancer is about half a smoker&apos;s. Cancers of the mouth, throat, oesophagus, bladder, cervix and pancreas grow less likely too.</source>
        <translation>Uw risico op longkanker is ongeveer de helft van dat van een roker. Kanker van mond, keel, slokdarm, blaas, baarmoederhals en alvleesklier wordt ook minder waarschijnlijk.</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15 jaar</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is now that of a non-smoker.</source>
        <translation>Uw risico op coronaire hartziekte is nu dat van een niet-roker.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 milestones from %2 to %3</source>
        <translation>%1 mijlpalen van %2 tot %3</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>A new milestone, reached on %1. Well done!</source>
        <translation>Een nieuwe mijlpaal, bereikt op %1. Goed gedaan!</translation>
    </message>
    <message>
        <source>%1 milestones reached</source>
        <translation>%1 mijlpalen bereikt</translation>
    </message>
    <message>
        <source>Unable to save the notification setting. It holds until the program ends.</source>
        <translation>De meldingsinstelling kon niet worden opgeslagen. Ze geldt tot het programma stopt.</translation>
    </message>
    <message>
        <source>%1 cigarettes not smoked</source>
        <translation>%1 niet-gerookte sigaretten</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 bespaard</translation>
    </message>
    <message>
        <source>%1&apos;s Progress as of %2</source>
        <translation>Voortgang van %1 op %2</translation>
    </message>
    <message>
        <source>, next milestone: %1 on %2</source>
        <translation>, volgende mijlpaal: %1 op %2</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n jaar</numerusform>
            <numerusform>%n jaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n maand</numerusform>
            <numerusform>%n maanden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, after %2 at %3:</source>
        <translation>%1, na %2 op %3:</translation>
    </message>
    <message>
        <source>The figures of this person cannot be calculated. Please correct the quit data.</source>
        <translation>De cijfers van deze persoon zijn niet te berekenen. Verbeter de stopgegevens.</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Niet-gerookte sigaretten</translation>
    </message>
    <message>
        <source>Cigarettes to the next milestone</source>
        <translation>Sigaretten tot de volgende mijlpaal</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Bespaard geld</translation>
    </message>
    <message>
        <source>Money to the next milestone</source>
        <translation>Geld tot de volgende mijlpaal</translation>
    </message>
    <message numerus="yes">
        <source>%n cigarette(s)</source>
        <translation>
            <numerusform>%n sigaret</numerusform>
            <numerusform>%n sigaretten</numerusform>
        </translation>
    </message>
    <message>
        <source>Cigarettes until the quit</source>
        <translation>Sigaretten tot de stop</translation>
    </message>
    <message>
        <source>Money until the quit</source>
        <translation>Geld tot de stop</translation>
    </message>
    <message>
        <source>%1 quits in %2, on %3 at %4</source>
        <translation>%1 stopt over %2, op %3 om %4</translation>
    </message>
    <message>
        <source>Until the quit: %1 cigarettes and %2 a day, %3 and %4 in all</source>
        <translation>Tot de stop: %1 sigaretten en %2 per dag, %3 en %4 in totaal</translation>
    </message>
    <message>
        <source>%1 until the quit</source>
        <translation>%1 tot de stop</translation>
    </message>
    <message>
        <source>World Health Organization, fact sheet “Health benefits of smoking cessation”</source>
        <translation>Wereldgezondheidsorganisatie (WHO), factsheet “Health benefits of smoking cessation”</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stats</name>
    <message numerus="yes">
        <source>%n Year(s)</source>
        <translation>
            <numerusform>%n jaar</numerusform>
            <numerusform>%n jaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Month(s)</source>
        <translation>
            <numerusform>%n maand</numerusform>
            <numerusform>%n maanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Week(s)</source>
        <translation>
            <numerusform>%n week</numerusform>
            <numerusform>%n weken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yr(s)</source>
        <translation>
            <numerusform>%n jr</numerusform>
            <numerusform>%n jr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mo(s)</source>
        <translation>
            <numerusform>%n mnd</numerusform>
            <numerusform>%n mnd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Wk(s)</source>
        <translation>
            <numerusform>%n wk</numerusform>
            <numerusform>%n wk</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Hr(s)</source>
        <translation>
            <numerusform>%n u</numerusform>
            <numerusform>%n u</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Min(s)</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sec(s)</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message>
        <source>Larkwell draws its cloud background from a picture called clouds.bmp in its data folder:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The program comes with one. Put a copy of clouds.bmp in that folder and the classic cloud background appears the next time Larkwell starts.</source>
        <translation>Larkwell haalt zijn wolkenachtergrond uit een afbeelding met de naam clouds.bmp in zijn gegevensmap:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Het programma wordt met een exemplaar geleverd. Zet een kopie van clouds.bmp in die map en de klassieke wolkenachtergrond verschijnt de volgende keer dat Larkwell start.</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; was not found in the data folder:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Het bestand ‘clouds.bmp’ is niet gevonden in de gegevensmap:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is not a regular file, so the background colour is used instead.</source>
        <translation>Het bestand ‘clouds.bmp’ in de gegevensmap is geen gewoon bestand, dus wordt in plaats daarvan de achtergrondkleur gebruikt.</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is too large for a background picture, so the background colour is used instead.</source>
        <translation>Het bestand ‘clouds.bmp’ in de gegevensmap is te groot voor een achtergrondafbeelding, dus wordt in plaats daarvan de achtergrondkleur gebruikt.</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is not a BMP picture that can be read, so the background colour is used instead.</source>
        <translation>Het bestand ‘clouds.bmp’ in de gegevensmap is geen leesbare BMP-afbeelding, dus wordt in plaats daarvan de achtergrondkleur gebruikt.</translation>
    </message>
    <message>
        <source>Feeling Desperate? More Decimal Points!</source>
        <translation>Wanhopig? Meer decimalen!</translation>
    </message>
    <message>
        <source>Less Decimal Points</source>
        <translation>Minder decimalen</translation>
    </message>
    <message>
        <source>Feeling Desperate? More Decimal Points</source>
        <translation>Wanhopig? Meer decimalen</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Picture Not Used</source>
        <translation>Afbeelding niet gebruikt</translation>
    </message>
    <message>
        <source> No group time totals until everyone in the group has quit smoking.</source>
        <translation> Geen groepstijd tot iedereen gestopt is.</translation>
    </message>
    <message>
        <source>mixed currency</source>
        <translation>gemengde valuta</translation>
    </message>
    <message>
        <source>Time / Life saved by not smoking is %1.</source>
        <translation>Tijd / leven gewonnen door niet te roken: %1.</translation>
    </message>
    <message>
        <source>Each cigarette takes away, on average, 10 minutes from your lifespan.<byte value="xd"/>Life saved is usually 10 minutes for each cigarette you haven&apos;t smoked.<byte value="xd"/><byte value="xd"/>Time saved is the amount of time you wasted smoking cigarettes. Each smoker is different but on average it takes 5 to 10 minutes to smoke a cigarette, often at the exclusion of many other activities.<byte value="xd"/><byte value="xd"/></source>
        <translation>Elke sigaret kost gemiddeld 10 minuten van uw leven.<byte value="xd"/>Gewonnen leven is meestal 10 minuten voor elke sigaret die u niet hebt gerookt.<byte value="xd"/><byte value="xd"/>Gewonnen tijd is de tijd die u kwijt was aan het roken. Elke roker is anders, maar gemiddeld duurt een sigaret 5 tot 10 minuten, vaak ten koste van veel andere bezigheden.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>%1&apos;s setting has been changed to %2 minutes per cigarette!<byte value="xd"/></source>
        <translation>De instelling van %1 is gewijzigd in %2 minuten per sigaret!<byte value="xd"/></translation>
    </message>
    <message>
        <source>Would you like to change %1&apos;s time / life saved calculation?</source>
        <translation>Wilt u de berekening van tijd / leven gewonnen voor %1 wijzigen?</translation>
    </message>
    <message>
        <source>&apos;Time / Life saved&apos; is a calculation which tries to show how much longer you will live or how much more time you have because you quit cigarettes. The CDC says that the average smoker dies 7 years earlier than the average non-smoker.<byte value="xd"/><byte value="xd"/>For life saved, the program default assumes that the average smoker starts at age 17, smokes 20 cigarettes a day for 50 years and dies at age 67, roughly 7 years earlier than the average non-smoker.<byte value="xd"/><byte value="xd"/>Spread out over a lifetime, the average cigarette is then calculated to cost 10 minutes of life.<byte value="xd"/><byte value="xd"/>For time saved, the average smoker takes 5 to 10 minutes to smoke a cigarette, often at the exclusion of other activities.<byte value="xd"/><byte value="xd"/>Some people are over and under average. You can adjust the number of minutes to compensate.<byte value="xd"/><byte value="xd"/></source>
        <translation>‘Tijd / leven gewonnen’ is een berekening die probeert te laten zien hoeveel langer u leeft of hoeveel meer tijd u hebt doordat u met roken bent gestopt. Volgens de Amerikaanse gezondheidsdienst CDC sterft de gemiddelde roker 7 jaar eerder dan de gemiddelde niet-roker.<byte value="xd"/><byte value="xd"/>Voor gewonnen leven gaat het programma ervan uit dat de gemiddelde roker op zijn 17e begint, 50 jaar lang 20 sigaretten per dag rookt en op zijn 67e sterft, ongeveer 7 jaar eerder dan de gemiddelde niet-roker.<byte value="xd"/><byte value="xd"/>Over een heel leven verdeeld kost een sigaret dan gemiddeld 10 minuten leven.<byte value="xd"/><byte value="xd"/>Voor gewonnen tijd doet de gemiddelde roker 5 tot 10 minuten over een sigaret, vaak ten koste van andere bezigheden.<byte value="xd"/><byte value="xd"/>Sommige mensen zitten boven of onder het gemiddelde. U kunt het aantal minuten daarop aanpassen.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Larkwell - Time / Life Saved Calculation</source>
        <translation>Larkwell - Berekening tijd / leven gewonnen</translation>
    </message>
    <message>
        <source>Nobody selected. Please select a name above for the life saved calculation.</source>
        <translation>Niemand gekozen. Kies hierboven een naam voor de berekening van het gewonnen leven.</translation>
    </message>
    <message>
        <source>&apos;Time / Life Saved&apos; Explained...</source>
        <translation>‘Tijd / leven gewonnen’ uitgelegd...</translation>
    </message>
</context>
</TS>
