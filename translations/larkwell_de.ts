<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Larkwell cannot tell where to keep its data: neither XDG_DATA_HOME nor HOME is an absolute path.</source>
        <translation>Larkwell weiß nicht, wo es seine Daten ablegen soll: Weder XDG_DATA_HOME noch HOME ist ein absoluter Pfad.</translation>
    </message>
    <message>
        <source>Larkwell cannot create its data folder: %1.</source>
        <translation>Larkwell kann seinen Datenordner nicht anlegen: %1.</translation>
    </message>
    <message>
        <source>Larkwell cannot open the data folder %1: %2.</source>
        <translation>Larkwell kann den Datenordner %1 nicht öffnen: %2.</translation>
    </message>
</context>
<context>
    <name>LeftOutNote</name>
    <message>
        <source>%1 cannot be stored and was left out</source>
        <translation>%1 kann nicht gespeichert werden und wurde weggelassen</translation>
    </message>
    <message>
        <source>%1 other characters</source>
        <translation>%1 weitere Zeichen</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be stored and were left out</source>
        <translation>%1 und %2 können nicht gespeichert werden und wurden weggelassen</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>The backup was not restored: %1. Your files are as they were.</source>
        <translation>Die Sicherung wurde nicht wiederhergestellt: %1. Ihre Dateien sind unverändert.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1, and the files could not all be put back; Larkwell completes or undoes the restore when it next starts, and %2 holds your files as they were.</source>
        <translation>Die Sicherung wurde nicht wiederhergestellt: %1, und nicht alle Dateien ließen sich zurücksetzen; Larkwell vollendet oder widerruft die Wiederherstellung beim nächsten Start, und %2 enthält Ihre Dateien, wie sie waren.</translation>
    </message>
    <message>
        <source>This backup was taken %1.<byte value="xd"/>People: %2<byte value="xd"/>Journal entries: %3<byte value="xd"/><byte value="xd"/>Restoring it replaces every data file. Your files as they are now are kept in the backups folder first. Restore this backup?</source>
        <translation>Diese Sicherung stammt vom %1.<byte value="xd"/>Personen: %2<byte value="xd"/>Tagebucheinträge: %3<byte value="xd"/><byte value="xd"/>Die Wiederherstellung ersetzt alle Datendateien. Ihre jetzigen Dateien werden vorher im Sicherungsordner aufbewahrt. Diese Sicherung wiederherstellen?</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>Show time not smoked</source>
        <translation>Rauchfreie Zeit zeigen</translation>
    </message>
    <message>
        <source>Time not smoked has already been included.</source>
        <translation>Die rauchfreie Zeit ist schon enthalten.</translation>
    </message>
    <message>
        <source>Show cigarettes not smoked</source>
        <translation>Nicht gerauchte Zig.</translation>
    </message>
    <message>
        <source>Cigarettes not smoked has already been included.</source>
        <translation>Die nicht gerauchten Zigaretten sind schon enthalten.</translation>
    </message>
    <message>
        <source>Show money saved</source>
        <translation>Gespartes Geld zeigen</translation>
    </message>
    <message>
        <source>Money saved has already been included.</source>
        <translation>Das gesparte Geld ist schon enthalten.</translation>
    </message>
    <message>
        <source>Quit date and time</source>
        <translation>Rauchstopp-Zeitpunkt</translation>
    </message>
    <message>
        <source>The quit date and time have already been included.</source>
        <translation>Datum und Uhrzeit des Rauchstopps sind schon enthalten.</translation>
    </message>
    <message>
        <source>Current date and time</source>
        <translation>Aktuelles Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>The current date and time have already been included.</source>
        <translation>Das aktuelle Datum und die Uhrzeit sind schon enthalten.</translation>
    </message>
    <message>
        <source>Start date and time</source>
        <translation>Rauchbeginn-Zeitpunkt</translation>
    </message>
    <message>
        <source>The start date and time have already been included.</source>
        <translation>Datum und Uhrzeit des Rauchbeginns sind schon enthalten.</translation>
    </message>
    <message>
        <source>Time / Life Saved per minute</source>
        <translation>Minuten pro Zigarette</translation>
    </message>
    <message>
        <source>The time / life saved per minute has already been included.</source>
        <translation>Zeit / Leben gewonnen pro Minute ist schon enthalten.</translation>
    </message>
    <message>
        <source>Show time / life saved</source>
        <translation>Zeit / Leben gewonnen</translation>
    </message>
    <message>
        <source>Time / Life saved has already been included.</source>
        <translation>Zeit / Leben gewonnen ist schon enthalten.</translation>
    </message>
    <message>
        <source>Clipboard settings for %1</source>
        <translation>Zwischenablage-Einstellungen für %1</translation>
    </message>
    <message>
        <source>Enter text for %1&apos;s clipboard here...</source>
        <translation>Text der Zwischenablage für %1 hier eingeben...</translation>
    </message>
    <message>
        <source>%1&apos;s clipboard now looks like this...</source>
        <translation>So sieht die Zwischenablage für %1 jetzt aus...</translation>
    </message>
    <message>
        <source>This feature allows you to &apos;paste&apos; information from Larkwell into other windows programs.</source>
        <translation>Mit dieser Funktion können Sie Angaben aus Larkwell in andere Programme „einfügen“.</translation>
    </message>
    <message>
        <source>It&apos;s best to &apos;play around&apos; to see how this feature works.</source>
        <translation>Am besten „spielen“ Sie ein wenig damit, um zu sehen, wie sie funktioniert.</translation>
    </message>
    <message>
        <source>What do you do?</source>
        <translation>Wie geht es?</translation>
    </message>
    <message>
        <source>Enter whatever you want to say in the top white box. To include information from the program, click on an underlined option at the left. The &lt;variable&gt; for this option is entered into the white box but the orange box shows you what the clipboard really looks like.</source>
        <translation>Schreiben Sie in das obere weiße Feld, was Sie sagen möchten. Um Angaben aus dem Programm einzufügen, klicken Sie links auf eine unterstrichene Option. Die &lt;Variable&gt; dieser Option wird in das weiße Feld eingetragen, das orange Feld zeigt Ihnen aber, wie die Zwischenablage wirklich aussieht.</translation>
    </message>
    <message>
        <source>When you copy information to the clipboard, the &lt;variable&gt; is automatically updated with the most current information.</source>
        <translation>Wenn Sie Angaben in die Zwischenablage kopieren, wird die &lt;Variable&gt; automatisch mit den neuesten Angaben gefüllt.</translation>
    </message>
    <message>
        <source>Remember to save your settings when you are done.</source>
        <translation>Denken Sie daran, Ihre Einstellungen am Ende zu speichern.</translation>
    </message>
    <message>
        <source>If you get lost, click on default settings to return to the original settings.</source>
        <translation>Wenn Sie nicht weiterwissen, klicken Sie auf einen Standard, um zu den ursprünglichen Einstellungen zurückzukehren.</translation>
    </message>
    <message>
        <source>Unable to save the file</source>
        <translation>Die Datei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Nobody is currently selected.<byte value="xd"/>Click on a name above to change the clipboard configuration.</source>
        <translation>Zurzeit ist niemand ausgewählt.<byte value="xd"/>Klicken Sie oben auf einen Namen, um die Einstellungen der Zwischenablage zu ändern.</translation>
    </message>
    <message>
        <source>Larkwell - Clipboard Help</source>
        <translation>Larkwell - Hilfe zur Zwischenablage</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>The following information has been copied to the clipboard...</source>
        <translation>Die folgenden Angaben wurden in die Zwischenablage kopiert...</translation>
    </message>
    <message>
        <source> (...continued into the clipboard)</source>
        <translation> (...weiter in der Zwischenablage)</translation>
    </message>
    <message>
        <source>The clipboard settings file %1 could not be created. Check that the data folder can be written and try again.</source>
        <translation>Die Einstellungsdatei %1 der Zwischenablage konnte nicht angelegt werden. Prüfen Sie, ob in den Datenordner geschrieben werden kann, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The clipboard settings file %1 cannot be read, so nothing was copied. The file has been left as it is: check that you may read it, or change the settings and save them to replace it.</source>
        <translation>Die Einstellungsdatei %1 der Zwischenablage ist nicht lesbar, daher wurde nichts kopiert. Die Datei bleibt, wie sie ist: Prüfen Sie, ob Sie sie lesen dürfen, oder ändern und speichern Sie die Einstellungen, um sie zu ersetzen.</translation>
    </message>
    <message>
        <source>Nobody is currently selected.<byte value="xd"/>Click on a name above to copy their information to the clipboard.</source>
        <translation>Zurzeit ist niemand ausgewählt.<byte value="xd"/>Klicken Sie oben auf einen Namen, um dessen Angaben in die Zwischenablage zu kopieren.</translation>
    </message>
    <message>
        <source>Larkwell - Clipboard setting</source>
        <translation>Larkwell - Zwischenablage</translation>
    </message>
    <message>
        <source>To copy the above information into another windows program, simply go to that program and click EDIT and then PASTE.</source>
        <translation>Um die obigen Angaben in ein anderes Programm zu übernehmen, wechseln Sie einfach in dieses Programm und wählen BEARBEITEN und dann EINFÜGEN.</translation>
    </message>
    <message>
        <source>The text could not be put on the clipboard. Please try again.</source>
        <translation>Der Text konnte nicht in die Zwischenablage gelegt werden. Bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Group Totals:</source>
        <translation>Gruppensummen:</translation>
    </message>
    <message>
        <source>Cigarettes not smoked: %1</source>
        <translation>Nicht gerauchte Zigaretten: %1</translation>
    </message>
    <message>
        <source>Money saved: %1</source>
        <translation>Gespartes Geld: %1</translation>
    </message>
    <message>
        <source>This group has not smoked for a combined total of %1</source>
        <translation>Diese Gruppe hat zusammen %1 nicht geraucht</translation>
    </message>
    <message>
        <source>The group clipboard now holds:</source>
        <translation>Die Zwischenablage der Gruppe enthält jetzt:</translation>
    </message>
    <message>
        <source>%1&apos;s clipboard settings not found. Change the settings, save them and try again.</source>
        <translation>Die Zwischenablage-Einstellungen von %1 wurden nicht gefunden. Ändern und speichern Sie die Einstellungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The clipboard template was changed by another computer or program while this window was open, and that version stays. Yours was kept as %1. Save again to replace the other version with yours.</source>
        <translation>Die Vorlage für die Zwischenablage wurde von einem anderen Computer oder Programm geändert, während dieses Fenster offen war, und diese Fassung bleibt. Ihre wurde als %1 aufbewahrt. Speichern Sie erneut, um die andere Fassung durch Ihre zu ersetzen.</translation>
    </message>
</context>
<context>
    <name>cravings</name>
    <message>
        <source>Waking up</source>
        <translation>Aufwachen</translation>
    </message>
    <message>
        <source>Coffee or tea</source>
        <translation>Kaffee oder Tee</translation>
    </message>
    <message>
        <source>After a meal</source>
        <translation>Nach dem Essen</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Boredom</source>
        <translation>Langeweile</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Autofahren</translation>
    </message>
    <message>
        <source>With smokers</source>
        <translation>Mit Rauchern</translation>
    </message>
    <message>
        <source>Phone or screen</source>
        <translation>Handy oder Bildschirm</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Triggers:</source>
        <translation>Auslöser:</translation>
    </message>
    <message>
        <source>Mean intensity per week:</source>
        <translation>Mittlere Stärke pro Woche:</translation>
    </message>
    <message>
        <source>(%1 week without cravings)</source>
        <translation>(%1 Woche ohne Verlangen)</translation>
    </message>
    <message>
        <source>(%1 weeks without cravings)</source>
        <translation>(%1 Wochen ohne Verlangen)</translation>
    </message>
    <message>
        <source>week %1 %2</source>
        <translation>Woche %1 %2</translation>
    </message>
    <message>
        <source>The quit date of this person cannot be read.</source>
        <translation>Das Rauchstopp-Datum dieser Person ist nicht lesbar.</translation>
    </message>
    <message>
        <source>This attempt begins on %1.</source>
        <translation>Dieser Versuch beginnt am %1.</translation>
    </message>
    <message>
        <source>Cravings since the quit on %1: %2, %3 slip.</source>
        <translation>Verlangen seit dem Rauchstopp am %1: %2, %3 Ausrutscher.</translation>
    </message>
    <message>
        <source>Cravings since the quit on %1: %2, %3 slips.</source>
        <translation>Verlangen seit dem Rauchstopp am %1: %2, %3 Ausrutscher.</translation>
    </message>
    <message>
        <source>Cravings per day: %1 on average, %2 today.</source>
        <translation>Verlangen pro Tag: %1 im Durchschnitt, %2 heute.</translation>
    </message>
    <message>
        <source>Please select a person above.</source>
        <translation>Bitte wählen Sie oben eine Person.</translation>
    </message>
    <message>
        <source>Cravings this week against the first week: the attempt has not begun.</source>
        <translation>Verlangen diese Woche gegenüber der ersten Woche: Der Versuch hat noch nicht begonnen.</translation>
    </message>
    <message>
        <source>Cravings this week against the first week: %1, this is the first week.</source>
        <translation>Verlangen diese Woche gegenüber der ersten Woche: %1, dies ist die erste Woche.</translation>
    </message>
    <message>
        <source>Cravings this week against the first week: %1 against %2.</source>
        <translation>Verlangen diese Woche gegenüber der ersten Woche: %1 gegenüber %2.</translation>
    </message>
    <message>
        <source>Longest attempt: none yet.</source>
        <translation>Längster Versuch: noch keiner.</translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation>unter einer Minute</translation>
    </message>
    <message>
        <source>Longest attempt: %1 (%2 to now, the current one).</source>
        <translation>Längster Versuch: %1 (%2 bis jetzt, der aktuelle).</translation>
    </message>
    <message>
        <source>Longest attempt: %1 (%2 to %3).</source>
        <translation>Längster Versuch: %1 (%2 bis %3).</translation>
    </message>
    <message>
        <source>Total smoke-free time over all attempts: none yet.</source>
        <translation>Rauchfreie Zeit über alle Versuche: noch keine.</translation>
    </message>
    <message>
        <source>Total smoke-free time over all attempts: %1.</source>
        <translation>Rauchfreie Zeit über alle Versuche: %1.</translation>
    </message>
    <message>
        <source>You smoked. What would you like to do with your quit date?</source>
        <translation>Sie haben geraucht. Was möchten Sie mit Ihrem Rauchstopp-Datum tun?</translation>
    </message>
    <message>
        <source>Keep my quit date: one slip does not undo my progress.</source>
        <translation>Datum behalten: Ein Ausrutscher macht meinen Fortschritt nicht zunichte.</translation>
    </message>
    <message>
        <source>Start a new attempt now.</source>
        <translation>Jetzt einen neuen Versuch beginnen.</translation>
    </message>
    <message>
        <source>Breathe in...</source>
        <translation>Einatmen...</translation>
    </message>
    <message>
        <source>Breathe out...</source>
        <translation>Ausatmen...</translation>
    </message>
    <message>
        <source>Did the craving pass?</source>
        <translation>Ist das Verlangen vorbei?</translation>
    </message>
    <message>
        <source>Mean intensity per week.</source>
        <translation>Mittlere Stärke pro Woche.</translation>
    </message>
    <message>
        <source>%1 week without cravings.</source>
        <translation>%1 Woche ohne Verlangen.</translation>
    </message>
    <message>
        <source>%1 weeks without cravings.</source>
        <translation>%1 Wochen ohne Verlangen.</translation>
    </message>
    <message>
        <source>Week %1: no cravings.</source>
        <translation>Woche %1: kein Verlangen.</translation>
    </message>
    <message>
        <source>Week %1: mean intensity %2.</source>
        <translation>Woche %1: mittlere Stärke %2.</translation>
    </message>
    <message>
        <source>The slip could not be logged: %1 Nothing was changed.</source>
        <translation>Der Ausrutscher konnte nicht eingetragen werden: %1 Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>A new attempt must begin after the current one, which begins on %1. Nothing was changed.</source>
        <translation>Ein neuer Versuch muss nach dem aktuellen beginnen, der am %1 beginnt. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The current attempt cannot be ended, because its figures cannot be calculated. Please correct the quit data. Nothing was changed.</source>
        <translation>Der aktuelle Versuch kann nicht beendet werden, weil seine Zahlen nicht berechenbar sind. Bitte korrigieren Sie die Rauchstopp-Daten. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The slip could not be logged whole: %1. Larkwell completes or undoes it when it next starts.</source>
        <translation>Der Ausrutscher konnte nicht vollständig eingetragen werden: %1. Larkwell vollendet oder widerruft ihn beim nächsten Start.</translation>
    </message>
</context>
<context>
    <name>data</name>
    <message>
        <source>A line of this text is longer than 1,048,576 characters, more than Larkwell can read back, so it has not been saved. Break it into shorter lines and try again.</source>
        <translation>Eine Zeile dieses Textes ist länger als 1.048.576 Zeichen, mehr als Larkwell wieder einlesen kann, daher wurde er nicht gespeichert. Teilen Sie sie in kürzere Zeilen und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Entering information is as easy as 1-2-3!</source>
        <translation>Angaben eintragen ist kinderleicht – in drei Schritten!</translation>
    </message>
    <message>
        <source>1. Simply select a row. For new info, select a row without a name. To change info, select a name.</source>
        <translation>1. Wählen Sie eine Zeile. Für neue Angaben eine Zeile ohne Namen, zum Ändern einen Namen.</translation>
    </message>
    <message>
        <source>2. At step 2 below, enter the information for the row or change the info. If the info you want to enter is not in the drop down list, simply highlight the area and use your keyboard to enter the information. Be sure to keep the same date and time formats. If you quit smoking on April 2nd, 1956, then simply enter &apos;04/02/1956&apos;. If you quit at 8:30am then enter 08:30:00. For 8:30pm you would enter 20:30:00.</source>
        <translation>2. Geben Sie bei Schritt 2 unten die Angaben für die Zeile ein oder ändern Sie sie. Steht ein Wert nicht in der Liste, markieren Sie das Feld und tippen ihn ein. Behalten Sie die Form von Datum und Uhrzeit bei: Haben Sie am 2. April 1956 aufgehört, geben Sie „02.04.1956“ ein; um 8:30 Uhr morgens 08:30:00, um 8:30 Uhr abends 20:30:00.</translation>
    </message>
    <message>
        <source>3. When done, click accept to save the info or cancel to discard. Deleting a persons name removes them from the list.</source>
        <translation>3. Klicken Sie danach auf „Speichern“, um zu speichern, oder auf „Abbrechen“, um zu verwerfen. Wer keinen Namen mehr hat, verschwindet aus der Liste.</translation>
    </message>
    <message>
        <source>If you enter a future quit date, the program will count time the time until you do quit, displaying the number of cigarettes yet to smoke and how much money it will cost you.</source>
        <translation>Geben Sie ein Rauchstopp-Datum in der Zukunft ein, zählt das Programm die Zeit bis dahin und zeigt, wie viele Zigaretten Sie noch rauchen werden und was sie kosten.</translation>
    </message>
    <message>
        <source>Currency - The currency symbol allows you to mix currency for different people you may have entered.</source>
        <translation>Währung – Mit dem Währungssymbol kann jede eingetragene Person ihre eigene Währung haben.</translation>
    </message>
    <message>
        <source>If you leave out the name, the information will not be saved or displayed!</source>
        <translation>Ohne Namen werden die Angaben weder gespeichert noch angezeigt!</translation>
    </message>
    <message>
        <source>LARKWELL - Help on Entering Information</source>
        <translation>LARKWELL - Hilfe zur Eingabe</translation>
    </message>
    <message>
        <source>The quit data could not be saved, because %1 cannot be read. Check that file and try again.</source>
        <translation>Die Rauchstopp-Daten konnten nicht gespeichert werden, weil %1 nicht lesbar ist. Prüfen Sie diese Datei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The quit data could not be saved, because %1 could not be read when Larkwell started, and saving now would overwrite the people in it. Close Larkwell, check that file, and start Larkwell again.</source>
        <translation>Die Rauchstopp-Daten konnten nicht gespeichert werden, weil %1 beim Start von Larkwell nicht lesbar war und Speichern jetzt die Personen darin überschreiben würde. Schließen Sie Larkwell, prüfen Sie diese Datei und starten Sie Larkwell erneut.</translation>
    </message>
    <message>
        <source>The quit data could not be saved whole: %1. Larkwell completes or undoes the change when it next starts. Check that %2 can be written.</source>
        <translation>Die Rauchstopp-Daten konnten nicht vollständig gespeichert werden: %1. Larkwell vollendet oder widerruft die Änderung beim nächsten Start. Prüfen Sie, ob %2 beschreibbar ist.</translation>
    </message>
    <message>
        <source>You must enter at least one name to calculate. Otherwise, there&apos;s nothing to do. Exit program?</source>
        <translation>Geben Sie mindestens einen Namen ein, damit gerechnet werden kann. Sonst gibt es nichts zu tun. Programm beenden?</translation>
    </message>
    <message>
        <source>The quit data could not be saved. Check that the data folder can be written and try again.</source>
        <translation>Die Rauchstopp-Daten konnten nicht gespeichert werden. Prüfen Sie, ob der Datenordner beschreibbar ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Did the price change today?</source>
        <translation>Hat sich der Preis heute geändert?</translation>
    </message>
    <message>
        <source>Yes, from today on</source>
        <translation>Ja, ab heute</translation>
    </message>
    <message>
        <source>No, correct it since the quit</source>
        <translation>Nein, seit dem Rauchstopp korrigieren</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Larkwell is written by people who quit smoking, for people who quit smoking. It is free: copy it and give it to anyone it may help.</source>
        <translation>Larkwell ist von Ex-Rauchern für alle, die aufhören. Es ist frei: Geben Sie es jedem, dem es helfen kann.</translation>
    </message>
    <message>
        <source>Every figure here is an estimate, made to encourage you. None of it is medical advice: for help with quitting or with your health, ask a doctor or a pharmacist.</source>
        <translation>Jede Zahl hier ist eine Schätzung, die Sie ermutigen soll, kein ärztlicher Rat: Hilfe beim Aufhören und zur Gesundheit gibt es in Arztpraxis und Apotheke.</translation>
    </message>
    <message>
        <source>Note: This version is old. A newer one may be available from where you got this copy.</source>
        <translation>Hinweis: Diese Version ist alt. Dort, wo Sie dieses Exemplar bekommen haben, gibt es vielleicht eine neuere.</translation>
    </message>
    <message>
        <source>Note: This version is old. Free updates can be obtained at %1</source>
        <translation>Hinweis: Diese Version ist alt. Kostenlose Aktualisierungen gibt es unter %1</translation>
    </message>
    <message>
        <source>If you would like to help translate this program into your native language, please contact the author for details.</source>
        <translation>Wenn Sie helfen möchten, dieses Programm in Ihre Muttersprache zu übersetzen, wenden Sie sich bitte an den Autor.</translation>
    </message>
    <message>
        <source>Original version created March 22nd, 1998.</source>
        <translation>Erste Version entstanden am 22. März 1998.</translation>
    </message>
    <message>
        <source>Created one day when I was having a nasty nicotine fit and needed to keep my fingers busy doing something else.</source>
        <translation>Entstanden an einem Tag, an dem mich die Nikotingier plagte und meine Finger etwas anderes zu tun brauchten.</translation>
    </message>
    <message>
        <source>This is Larkwell %1, written in C++ with the Qt toolkit.</source>
        <translation>Dies ist Larkwell %1, geschrieben in C++ mit dem Qt-Toolkit.</translation>
    </message>
    <message>
        <source>Current version updated on %1</source>
        <translation>Aktuelle Version vom %1</translation>
    </message>
    <message>
        <source>Find the Usenet Newsgroup alt.support.stop-smoking (as3) or its website at<byte value="xd"/>  https://groups.google.com/g/alt.support.stop-smoking<byte value="xd"/><byte value="xd"/>American Cancer Society   - https://www.cancer.org<byte value="xd"/>  1-800-ACS-2345 (1-800-227-2345)<byte value="xd"/><byte value="xd"/>American Lung Association - https://www.lung.org<byte value="xd"/>  1-800-LUNGUSA (1-800-586-4872)<byte value="xd"/><byte value="xd"/>American Heart Association - https://www.heart.org<byte value="xd"/><byte value="xd"/>Centers for Disease Control - https://www.cdc.gov/tobacco<byte value="xd"/><byte value="xd"/></source>
        <translation>Die Usenet-Newsgroup alt.support.stop-smoking (as3) oder ihre Website finden Sie unter<byte value="xd"/>  https://groups.google.com/g/alt.support.stop-smoking<byte value="xd"/><byte value="xd"/>American Cancer Society   - https://www.cancer.org<byte value="xd"/><byte value="xd"/>American Lung Association - https://www.lung.org<byte value="xd"/><byte value="xd"/>American Heart Association - https://www.heart.org<byte value="xd"/><byte value="xd"/>Centers for Disease Control - https://www.cdc.gov/tobacco<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Support and References</source>
        <translation>Hilfe und Quellen</translation>
    </message>
    <message>
        <source>Select an information subject at the above left.</source>
        <translation>Wählen Sie oben links ein Thema.</translation>
    </message>
    <message>
        <source>Presented by Larkwell</source>
        <translation>Präsentiert von Larkwell</translation>
    </message>
    <message>
        <source>The information has been copied to the clipboard.<byte value="xd"/>Go to your favorite word processor and press Edit then Paste.</source>
        <translation>Die Informationen wurden in die Zwischenablage kopiert.<byte value="xd"/>Wechseln Sie in Ihr Textprogramm und wählen Sie Bearbeiten und dann Einfügen.</translation>
    </message>
    <message>
        <source>A future update to this program will take you directly to the web site.<byte value="xd"/><byte value="xd"/>The web address...<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>...has been copied to the clipboard.<byte value="xd"/><byte value="xd"/>Simply go to your browser&apos;s location field and paste in this address.</source>
        <translation>Eine künftige Version dieses Programms wird Sie direkt zur Website bringen.<byte value="xd"/><byte value="xd"/>Die Webadresse...<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>...wurde in die Zwischenablage kopiert.<byte value="xd"/><byte value="xd"/>Fügen Sie die Adresse einfach in die Adresszeile Ihres Browsers ein.</translation>
    </message>
</context>
<context>
    <name>journal</name>
    <message>
        <source>%1&apos;s Journal</source>
        <translation>Tagebuch von %1</translation>
    </message>
    <message>
        <source>I quit %1 ago.</source>
        <translation>Ich habe vor %1 aufgehört.</translation>
    </message>
    <message>
        <source>There was a problem trying to open the diary using WordPad or Write. Please make sure this program exists on your computer and that the journal, %1 also exists.</source>
        <translation>Das Tagebuch ließ sich nicht mit WordPad oder Write öffnen. Bitte prüfen Sie, ob dieses Programm auf Ihrem Computer vorhanden ist und ob das Tagebuch %1 existiert.</translation>
    </message>
    <message>
        <source>There was an error while trying to find the programs WordPad or Write.<byte value="xd"/><byte value="xd"/>To modify the Journal, use a word processor to edit the file %1</source>
        <translation>Die Programme WordPad und Write wurden nicht gefunden.<byte value="xd"/><byte value="xd"/>Um das Tagebuch zu ändern, bearbeiten Sie die Datei %1 mit einem Textprogramm.</translation>
    </message>
    <message>
        <source>The journal could not be created. Check that the file %1 can be written in the data folder, then try again.</source>
        <translation>Das Tagebuch konnte nicht angelegt werden. Prüfen Sie, ob die Datei %1 im Datenordner geschrieben werden kann, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the journal for %1?</source>
        <translation>Möchten Sie das Tagebuch von %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>The contents of %1&apos;s Journal has been erased.</source>
        <translation>Der Inhalt des Tagebuchs von %1 wurde gelöscht.</translation>
    </message>
    <message>
        <source>The journal could not be saved. Check that the file %1 can be written, then click Add to Journal again.</source>
        <translation>Das Tagebuch konnte nicht gespeichert werden. Prüfen Sie, ob die Datei %1 geschrieben werden kann, und klicken Sie erneut auf „Ins Tagebuch“.</translation>
    </message>
    <message>
        <source>The journal could not be erased. Check that the file %1 can be written, then try again.</source>
        <translation>Das Tagebuch konnte nicht gelöscht werden. Prüfen Sie, ob die Datei %1 geschrieben werden kann, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please select a person above for the journal entry.</source>
        <translation>Bitte wählen Sie oben eine Person für den Tagebucheintrag.</translation>
    </message>
    <message>
        <source>There is nothing to add!</source>
        <translation>Es gibt nichts hinzuzufügen!</translation>
    </message>
    <message>
        <source>Journal has been updated</source>
        <translation>Das Tagebuch wurde aktualisiert</translation>
    </message>
    <message>
        <source>Journal Update</source>
        <translation>Tagebuch aktualisiert</translation>
    </message>
    <message>
        <source>To modify and delete items from the Journal this program brings up the program Write or WordPad. You can then make any changes you desire. Be sure to save your changes (as plain text) when done.<byte value="xd"/><byte value="xd"/>Proceed?</source>
        <translation>Zum Ändern und Löschen von Einträgen öffnet dieses Programm das Tagebuch in Write oder WordPad. Dort können Sie beliebig ändern. Speichern Sie Ihre Änderungen danach unbedingt (als reinen Text).<byte value="xd"/><byte value="xd"/>Fortfahren?</translation>
    </message>
    <message>
        <source>Modifying Journal Entries</source>
        <translation>Tagebucheinträge ändern</translation>
    </message>
    <message>
        <source>Deleting Journal!</source>
        <translation>Tagebuch löschen!</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::AboutWindow</name>
    <message>
        <source>About Larkwell</source>
        <translation>Über Larkwell</translation>
    </message>
    <message>
        <source>Return to Larkwell</source>
        <translation>Zurück zu Larkwell</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::AutomaticBackups</name>
    <message>
        <source>the program&apos;s part that writes it, %1, is missing</source>
        <translation>der Programmteil, der sie schreibt, %1, fehlt</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>%1 kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <translation>%1 ist abgestürzt</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2</source>
        <translation>%1 endete mit Exit-Code %2</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::BackupWindow</name>
    <message>
        <source>Larkwell - Backup &amp; Export</source>
        <translation>Larkwell - Sicherung &amp; Export</translation>
    </message>
    <message>
        <source>Back up and restore</source>
        <translation>Sichern und wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Back Up Now...</source>
        <translation>Jetzt &amp;sichern...</translation>
    </message>
    <message>
        <source>&amp;Restore From File...</source>
        <translation>&amp;Wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Import JSON...</source>
        <translation>JSON &amp;importieren...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;JSON...</source>
        <translation>&amp;JSON...</translation>
    </message>
    <message>
        <source>&amp;CSV (spreadsheet)...</source>
        <translation>&amp;CSV (Tabelle)...</translation>
    </message>
    <message>
        <source>&amp;Text (journals)...</source>
        <translation>&amp;Text (Tagebücher)...</translation>
    </message>
    <message>
        <source>Automatic backups (one a day)</source>
        <translation>Automatische Sicherungen (eine am Tag)</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Automatische Sicherungen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Restore &amp;Selected</source>
        <translation>&amp;Auswahl wiederherstellen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Import a JSON export</source>
        <translation>JSON-Export importieren</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Before a restore</source>
        <translation>Vor einer Wiederherstellung</translation>
    </message>
    <message>
        <source>Back up all data to</source>
        <translation>Alle Daten sichern nach</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Wird gesichert...</translation>
    </message>
    <message>
        <source>Backed up and checked.</source>
        <translation>Gesichert und geprüft.</translation>
    </message>
    <message>
        <source>The backup was written to %1 and checked.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Die Sicherung wurde nach %1 geschrieben und geprüft.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>Wiederhergestellt.</translation>
    </message>
    <message>
        <source>The backup was restored. Your files as they were before are kept in %1.</source>
        <translation>Die Sicherung wurde wiederhergestellt. Ihre Dateien, wie sie vorher waren, liegen in %1.</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Wird exportiert...</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Nach %1 exportiert.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ChartPage</name>
    <message>
        <source>Table of the chart %1</source>
        <translation>Tabelle des Diagramms %1</translation>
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
        <translation>Zwischenablage ändern</translation>
    </message>
    <message>
        <source>Click any of the below to add them to the clipboard settings.</source>
        <translation>Ein Klick unten fügt den Eintrag hinzu.</translation>
    </message>
    <message>
        <source>Adds the %1 to the clipboard text</source>
        <translation>Fügt %1 dem Text der Zwischenablage hinzu</translation>
    </message>
    <message>
        <source>Enter text for clipboard here...</source>
        <translation>Text für die Zwischenablage hier eingeben...</translation>
    </message>
    <message>
        <source>The clipboard now looks like this.</source>
        <translation>So sieht die Zwischenablage jetzt aus.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel / Exit</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Default Settings #1</source>
        <translation>Standard #1</translation>
    </message>
    <message>
        <source>Default Settings #2</source>
        <translation>Standard #2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ConflictMerger</name>
    <message>
        <source>The conflict copy %1 cannot be read (%2); it was left in place and nothing of it was merged.</source>
        <translation>Die Konfliktkopie %1 ist nicht lesbar (%2); sie bleibt liegen, und nichts daraus wurde übernommen.</translation>
    </message>
    <message>
        <source>the computer &apos;%1&apos;</source>
        <translation>dem Computer „%1“</translation>
    </message>
    <message>
        <source>the other computer (%1)</source>
        <translation>dem anderen Computer (%1)</translation>
    </message>
    <message>
        <source>The conflict copy %1 from %2 held nothing new; it was removed.</source>
        <translation>Die Konfliktkopie %1 von %2 enthielt nichts Neues; sie wurde entfernt.</translation>
    </message>
    <message>
        <source>1 journal entry from %1 was added to %2.</source>
        <translation>1 Tagebucheintrag von %1 wurde zu %2 hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n journal entries from %1 were added to %2.</source>
        <translation>
            <numerusform>%n Tagebucheintrag von %1 wurde zu %2 hinzugefügt.</numerusform>
            <numerusform>%n Tagebucheinträge von %1 wurden zu %2 hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 craving from %1 was added to %2.</source>
        <translation>1 Verlangen von %1 wurde zu %2 hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n cravings from %1 were added to %2.</source>
        <translation>
            <numerusform>%n Verlangen von %1 wurde zu %2 hinzugefügt.</numerusform>
            <numerusform>%n Verlangen von %1 wurden zu %2 hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quit attempt from %1 was added to %2.</source>
        <translation>1 Rauchstopp-Versuch von %1 wurde zu %2 hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n quit attempts from %1 were added to %2.</source>
        <translation>
            <numerusform>%n Rauchstopp-Versuch von %1 wurde zu %2 hinzugefügt.</numerusform>
            <numerusform>%n Rauchstopp-Versuche von %1 wurden zu %2 hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 earlier price from %1 was added to %2.</source>
        <translation>1 früherer Preis von %1 wurde zu %2 hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier prices from %1 were added to %2.</source>
        <translation>
            <numerusform>%n früherer Preis von %1 wurde zu %2 hinzugefügt.</numerusform>
            <numerusform>%n frühere Preise von %1 wurden zu %2 hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The conflict copies could not be merged: %1</source>
        <translation>Die Konfliktkopien konnten nicht zusammengeführt werden: %1</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::CravingsChart</name>
    <message>
        <source>Cravings per day</source>
        <translation>Verlangen pro Tag</translation>
    </message>
    <message>
        <source>, the last %1 days</source>
        <translation>, die letzten %1 Tage</translation>
    </message>
    <message>
        <source>The attempt has not begun.</source>
        <translation>Der Versuch hat noch nicht begonnen.</translation>
    </message>
    <message>
        <source>Cravings</source>
        <translation>Verlangen</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Ausrutscher</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::CravingsWindow</name>
    <message>
        <source>&amp;Waking up</source>
        <translation>&amp;Aufwachen</translation>
    </message>
    <message>
        <source>&amp;Coffee or tea</source>
        <translation>&amp;Kaffee oder Tee</translation>
    </message>
    <message>
        <source>After a &amp;meal</source>
        <translation>Nach dem &amp;Essen</translation>
    </message>
    <message>
        <source>&amp;Alcohol</source>
        <translation>Alk&amp;ohol</translation>
    </message>
    <message>
        <source>&amp;Stress</source>
        <translation>&amp;Stress</translation>
    </message>
    <message>
        <source>&amp;Boredom</source>
        <translation>&amp;Langeweile</translation>
    </message>
    <message>
        <source>&amp;Driving</source>
        <translation>Auto&amp;fahren</translation>
    </message>
    <message>
        <source>With smo&amp;kers</source>
        <translation>Mit &amp;Rauchern</translation>
    </message>
    <message>
        <source>&amp;Phone or screen</source>
        <translation>&amp;Handy oder Bildschirm</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>Sonsti&amp;ges</translation>
    </message>
    <message>
        <source>   intensity %1   </source>
        <translation>   Stärke %1   </translation>
    </message>
    <message>
        <source>   (slip, a new attempt began)</source>
        <translation>   (Ausrutscher, ein neuer Versuch begann)</translation>
    </message>
    <message>
        <source>   (slip)</source>
        <translation>   (Ausrutscher)</translation>
    </message>
    <message>
        <source>Since %1 (this attempt)</source>
        <translation>Seit %1 (dieser Versuch)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>:
    %1, %2 cigarettes not smoked, %3 saved</source>
        <translation>:
    %1, %2 nicht gerauchte Zigaretten, %3 gespart</translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation>unter einer Minute</translation>
    </message>
    <message>
        <source>%1&apos;s Cravings &amp; Slips</source>
        <translation>%1: Verlangen &amp; Ausrutscher</translation>
    </message>
    <message>
        <source>Log a craving: its intensity, what set it off, Enter</source>
        <translation>Verlangen eintragen: Stärke, Auslöser, Eingabetaste</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>(1 mild to 5 very strong)</source>
        <translation>(1 schwach bis 5 sehr stark)</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Auslöser:</translation>
    </message>
    <message>
        <source>Tri&amp;gger details:</source>
        <translation>&amp;Details zum Auslöser:</translation>
    </message>
    <message>
        <source>Trigger details</source>
        <translation>Einzelheiten zum Auslöser</translation>
    </message>
    <message>
        <source>Not&amp;e:</source>
        <translation>Noti&amp;z:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>&amp;I smoked (a slip)</source>
        <translation>&amp;Ich habe geraucht (Ausrutscher)</translation>
    </message>
    <message>
        <source>&amp;Log craving</source>
        <translation>Verlangen ein&amp;tragen</translation>
    </message>
    <message>
        <source>&amp;Ride it out</source>
        <translation>A&amp;ussitzen</translation>
    </message>
    <message>
        <source>A craving usually passes within a few minutes: breathe with the circle for three of them.</source>
        <translation>Ein Verlangen vergeht meist nach wenigen Minuten: Atmen Sie drei davon mit dem Kreis.</translation>
    </message>
    <message>
        <source>Breathing guide</source>
        <translation>Atemhilfe</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <source>&amp;Yes, it passed</source>
        <translation>&amp;Ja, es ist vorbei</translation>
    </message>
    <message>
        <source>&amp;Not yet</source>
        <translation>&amp;Noch nicht</translation>
    </message>
    <message>
        <source>Cravings, newest first</source>
        <translation>Verlangen, neueste zuerst</translation>
    </message>
    <message>
        <source>Cravings per day</source>
        <translation>Verlangen pro Tag</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This attempt</source>
        <translation>Dieser Versuch</translation>
    </message>
    <message>
        <source>Choose how strong the craving is: 1 to 5.</source>
        <translation>Wählen Sie, wie stark das Verlangen ist: 1 bis 5.</translation>
    </message>
    <message>
        <source>Choose what set the craving off.</source>
        <translation>Wählen Sie, was das Verlangen ausgelöst hat.</translation>
    </message>
    <message>
        <source>Logged at %1. A new attempt begins now.</source>
        <translation>Eingetragen um %1. Ein neuer Versuch beginnt jetzt.</translation>
    </message>
    <message>
        <source>Logged at %1.</source>
        <translation>Eingetragen um %1.</translation>
    </message>
    <message>
        <source>Ride it out: breathe with the circle</source>
        <translation>Aussitzen: Atmen Sie mit dem Kreis</translation>
    </message>
    <message>
        <source>Intensity, 1 mild to 5 very strong</source>
        <translation>Stärke, 1 leicht bis 5 sehr stark</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Ride it out: %1. Breathe with the circle.</source>
        <translation>Aussitzen: %1. Atmen Sie mit dem Kreis.</translation>
    </message>
    <message>
        <source>The ride is over.</source>
        <translation>Das Aussitzen ist vorbei.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) left.</source>
        <translation>
            <numerusform>Noch %n Minute.</numerusform>
            <numerusform>Noch %n Minuten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ride it out stopped.</source>
        <translation>Aussitzen beendet.</translation>
    </message>
    <message>
        <source>The cravings were changed outside this window (by the sync or another program); the lists show them as they are now. What you entered here is kept.</source>
        <translation>Die Einträge zum Verlangen wurden außerhalb dieses Fensters geändert (durch die Synchronisierung oder ein anderes Programm); die Listen zeigen den jetzigen Stand. Was Sie hier eingegeben haben, bleibt erhalten.</translation>
    </message>
    <message>
        <source>To log the craving with your answer, choose how strong it was, 1 to 5, and what set it off, then press Enter.</source>
        <translation>Um das Verlangen mit Ihrer Antwort einzutragen, wählen Sie, wie stark es war (1 bis 5) und was es ausgelöst hat, und drücken Sie dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 ausgewählt.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::DBusNotifications</name>
    <message>
        <source>Show Milestones</source>
        <translation>Meilensteine zeigen</translation>
    </message>
    <message>
        <source>Show Larkwell</source>
        <translation>Larkwell zeigen</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::EntryWindow</name>
    <message>
        <source>LARKWELL - Entering Your Quit Date</source>
        <translation>LARKWELL - Rauchstopp eingeben</translation>
    </message>
    <message>
        <source>Enter quit dates (past, present or future). You MUST enter a name!</source>
        <translation>Rauchstopp-Daten eingeben (vergangen, heute oder künftig). Ein Name ist PFLICHT!</translation>
    </message>
    <message>
        <source>As easy as 1-2-3!</source>
        <translation>Kinderleicht: 1-2-3!</translation>
    </message>
    <message>
        <source>Select a row here --&gt;</source>
        <translation>Zeile hier wählen --&gt;</translation>
    </message>
    <message>
        <source>...to put the new info here...</source>
        <translation>...Angaben hier eintragen...</translation>
    </message>
    <message>
        <source>...when done click here! --&gt;</source>
        <translation>...dann hier klicken! --&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date Quit</source>
        <translation>Stopp-Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Cigs per day</source>
        <translation>Zig. pro Tag</translation>
    </message>
    <message>
        <source>Cost per pack</source>
        <translation>Preis je Pkg.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Delete Person Above</source>
        <translation>Person oben löschen</translation>
    </message>
    <message>
        <source>Price history…</source>
        <translation>Preisverlauf…</translation>
    </message>
    <message>
        <source>Lists and changes the earlier costs per pack of the selected person</source>
        <translation>Zeigt und ändert die früheren Packungspreise der ausgewählten Person</translation>
    </message>
    <message>
        <source>The date format is mm/dd/yyyy. Example: April 5th, 1998, would be 04/05/1998.</source>
        <translation>Das Datumsformat ist TT.MM.JJJJ. Beispiel: Der 5. April 1998 ist 05.04.1998.</translation>
    </message>
    <message>
        <source>The time format is hh:mm:ss. Example: 8:30am is 08:30:00. 8:30pm is 20:30:00.</source>
        <translation>Das Zeitformat ist hh:mm:ss. Beispiel: 8:30 Uhr morgens ist 08:30:00, abends 20:30:00.</translation>
    </message>
    <message>
        <source>If you enter a different date format this program may not be accurate.</source>
        <translation>Bei einem anderen Datumsformat rechnet das Programm womöglich falsch.</translation>
    </message>
    <message>
        <source>Row %1, free</source>
        <translation>Zeile %1, frei</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Zeile %1, %2</translation>
    </message>
    <message>
        <source>While this window was open, the quit data of %1 was changed in the data files by another computer or program, and here as well. The data files keep that other version; the one you entered was kept as %2, so that nothing is lost.</source>
        <translation>Während dieses Fenster offen war, wurden die Rauchstopp-Daten von %1 in den Datendateien von einem anderen Computer oder Programm geändert, und hier ebenfalls. Die Datendateien behalten die andere Fassung; Ihre Eingabe wurde als %2 aufbewahrt, damit nichts verloren geht.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::FileDialogs</name>
    <message>
        <source>Look in</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Dateityp</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::GroupChartPage</name>
    <message>
        <source>&amp;Span:</source>
        <translation>Z&amp;eitraum:</translation>
    </message>
    <message>
        <source>Since the first quit</source>
        <translation>Seit dem ersten Rauchstopp</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::HeadlinePanel</name>
    <message>
        <source>Your progress</source>
        <translation>Ihr Fortschritt</translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation>Gespartes Geld</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Nicht gerauchte Zigaretten</translation>
    </message>
    <message>
        <source>Time / Life Saved</source>
        <translation>Zeit / Leben gewonnen</translation>
    </message>
    <message>
        <source>Next milestone</source>
        <translation>Nächster Meilenstein</translation>
    </message>
    <message>
        <source>%1 quits in:</source>
        <translation>%1 hört auf in:</translation>
    </message>
    <message>
        <source>Still to spend before the quit</source>
        <translation>Noch auszugeben bis zum Rauchstopp</translation>
    </message>
    <message>
        <source>Still to smoke before the quit</source>
        <translation>Noch zu rauchen bis zum Rauchstopp</translation>
    </message>
    <message>
        <source>%1 has not smoked for:</source>
        <translation>Rauchfreie Zeit von %1:</translation>
    </message>
    <message>
        <source>on %1, in %2</source>
        <translation>am %1, in %2</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::InformationWindow</name>
    <message>
        <source>If you like this program, be sure you have the most current version by checking the website below.  Free downloads are available at</source>
        <translation>Wenn Ihnen dieses Programm gefällt, prüfen Sie auf der Website unten, ob Sie die neueste Version haben.  Kostenlose Downloads gibt es unter</translation>
    </message>
    <message>
        <source>Qutting 101 - Information - Larkwell</source>
        <translation>Rauchstopp-Wissen - Informationen - Larkwell</translation>
    </message>
    <message>
        <source>The number of Americans who have died of smoking related causes since you started this program.</source>
        <translation>Die Zahl der Amerikaner, die seit dem Start dieses Programms an den Folgen des Rauchens gestorben sind.</translation>
    </message>
    <message>
        <source>599 Ingredients Found in Cigarettes</source>
        <translation>599 Zusatzstoffe in Zigaretten</translation>
    </message>
    <message>
        <source>Some Health Benefits From Quitting</source>
        <translation>Gesundheitliche Vorteile des Aufhörens</translation>
    </message>
    <message>
        <source>Low-tar cigarettes are safer?</source>
        <translation>Sind teerarme Zigaretten sicherer?</translation>
    </message>
    <message>
        <source>Some famous dead smokers and chewers</source>
        <translation>Berühmte Opfer des Tabaks</translation>
    </message>
    <message>
        <source>Cigarette Smoking-Related Mortality</source>
        <translation>Todesfälle durch Zigarettenrauchen</translation>
    </message>
    <message>
        <source>Copy Above Info to Clipboard</source>
        <translation>Obige Infos in die Zwischenablage</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Copies this web address to the clipboard</source>
        <translation>Kopiert diese Webadresse in die Zwischenablage</translation>
    </message>
    <message>
        <source>Closes the information window</source>
        <translation>Schließt das Informationsfenster</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::JournalWindow</name>
    <message>
        <source>New Journal Entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>View Journal</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Edit / Delete Entry</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete Journal</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Click here to insert </source>
        <translation>Hier klicken zum Einfügen: </translation>
    </message>
    <message>
        <source>Add to Journal</source>
        <translation>Ins Tagebuch</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click the date to view entry</source>
        <translation>Datum anklicken, um den Eintrag zu sehen</translation>
    </message>
    <message>
        <source>Dates of the entries</source>
        <translation>Daten der Einträge</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>Tagebucheintrag</translation>
    </message>
    <message>
        <source>New journal entry</source>
        <translation>Neuer Tagebucheintrag</translation>
    </message>
    <message>
        <source>Opens the journal file in the text editor</source>
        <translation>Öffnet die Tagebuchdatei im Texteditor</translation>
    </message>
    <message>
        <source>Closes the journal</source>
        <translation>Schließt das Tagebuch</translation>
    </message>
    <message>
        <source>Inserts the sentence beside it into the entry</source>
        <translation>Fügt den Satz daneben in den Eintrag ein</translation>
    </message>
    <message>
        <source>Inserts this sentence into the entry</source>
        <translation>Fügt diesen Satz in den Eintrag ein</translation>
    </message>
    <message>
        <source>Drops the new entry</source>
        <translation>Verwirft den neuen Eintrag</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::LabelGrid</name>
    <message>
        <source>Row %1, free</source>
        <translation>Zeile %1, frei</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation type="vanished">%1, ausgewählt</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::LineLimitedEdit</name>
    <message>
        <source>The paste was not added: a line can hold at most %1 characters</source>
        <translation>Nicht eingefügt: Eine Zeile fasst höchstens %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::MainWindow</name>
    <message>
        <source>Change Quit Data</source>
        <translation>Rauchstopp-Daten ändern</translation>
    </message>
    <message>
        <source>Add, change or delete the people and their quit data</source>
        <translation>Personen und ihre Rauchstopp-Daten hinzufügen, ändern oder löschen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>Copies the selected person&apos;s clipboard text</source>
        <translation>Kopiert den Zwischenablage-Text der ausgewählten Person</translation>
    </message>
    <message>
        <source>Copy Group Clipboard</source>
        <translation>Gruppe in Zwischenablage</translation>
    </message>
    <message>
        <source>Copies the clipboard text of every person, one after another</source>
        <translation>Kopiert den Zwischenablage-Text jeder Person, einen nach dem anderen</translation>
    </message>
    <message>
        <source>Change Clipboard</source>
        <translation>Zwischenablage ändern</translation>
    </message>
    <message>
        <source>Edit the clipboard text of the selected person</source>
        <translation>Den Zwischenablage-Text der ausgewählten Person bearbeiten</translation>
    </message>
    <message>
        <source>Shows the figures with more or fewer decimal places</source>
        <translation>Zeigt die Zahlen mit mehr oder weniger Nachkommastellen</translation>
    </message>
    <message>
        <source>Click Here For Your Personal Milestones!</source>
        <translation>Hier klicken: Ihre Meilensteine!</translation>
    </message>
    <message>
        <source>Milestones, target calculators and reports for the selected person</source>
        <translation>Meilensteine, Zielrechner und Berichte für die ausgewählte Person</translation>
    </message>
    <message>
        <source>Change Background Color</source>
        <translation>Hintergrundfarbe ändern</translation>
    </message>
    <message>
        <source>Why no cloud background?</source>
        <translation>Warum keine Wolken?</translation>
    </message>
    <message>
        <source>Quitting 101 (Info)</source>
        <translation>Rauchstopp-Wissen</translation>
    </message>
    <message>
        <source>Facts about smoking and quitting</source>
        <translation>Fakten über das Rauchen und das Aufhören</translation>
    </message>
    <message>
        <source>Time / Life Saved</source>
        <translation>Zeit / Leben gewonnen</translation>
    </message>
    <message>
        <source>How much time of life the selected person has saved</source>
        <translation>Wie viel Lebenszeit die ausgewählte Person gewonnen hat</translation>
    </message>
    <message>
        <source>Progress Charts</source>
        <translation>Fortschrittsdiagramme</translation>
    </message>
    <message>
        <source>Charts of the selected person&apos;s progress and the group totals</source>
        <translation>Diagramme zum Fortschritt der ausgewählten Person und zu den Gruppensummen</translation>
    </message>
    <message>
        <source>Cravings &amp; Slips</source>
        <translation>Rauchverlangen</translation>
    </message>
    <message>
        <source>Log a craving or a slip of the selected person, or ride a craving out</source>
        <translation>Verlangen oder Ausrutscher der ausgewählten Person eintragen oder ein Verlangen aussitzen</translation>
    </message>
    <message>
        <source>Backup &amp; Export</source>
        <translation>Sichern &amp; Export</translation>
    </message>
    <message>
        <source>Back up, restore or export the program&apos;s files</source>
        <translation>Die Dateien des Programms sichern, wiederherstellen oder exportieren</translation>
    </message>
    <message>
        <source>Journal Entry</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>The selected person&apos;s journal</source>
        <translation>Das Tagebuch der ausgewählten Person</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About Larkwell</source>
        <translation>Über Larkwell</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Where the program&apos;s health facts come from</source>
        <translation>Woher die Gesundheitsfakten des Programms stammen</translation>
    </message>
    <message>
        <source>Congratulations on quitting cigarettes!<byte value="xd"/><byte value="xd"/>Are you sure you want to quit the program?</source>
        <translation>Herzlichen Glückwunsch zum Rauchstopp!<byte value="xd"/><byte value="xd"/>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>For everyone who quit</source>
        <translation>Für alle Rauchfreien</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>weniger als eine Minute</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Unable to calculate</source>
        <translation>Nicht berechenbar</translation>
    </message>
    <message>
        <source>%1 has not smoked for %2</source>
        <translation>%1 hat %2 nicht geraucht</translation>
    </message>
    <message>
        <source>Exit Program?</source>
        <translation>Programm beenden?</translation>
    </message>
    <message>
        <source>Unable to save background color</source>
        <translation>Hintergrundfarbe konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Zig. nicht geraucht</translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation>Geld gespart</translation>
    </message>
    <message>
        <source>Has not smoked for:</source>
        <translation>Rauchfreie Zeit:</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Group Totals</source>
        <translation>Gruppensummen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Quit Date:</source>
        <translation>Stopp-Datum:</translation>
    </message>
    <message>
        <source>Quit Time:</source>
        <translation>Stopp-Uhrzeit:</translation>
    </message>
    <message>
        <source>Cigarettes per day:</source>
        <translation>Zigaretten pro Tag:</translation>
    </message>
    <message>
        <source>Cost per pack of 20:</source>
        <translation>Preis je 20 Stück:</translation>
    </message>
    <message>
        <source>Quit Information</source>
        <translation>Rauchstopp-Angaben</translation>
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
        <translation>Zum Kalender…</translation>
    </message>
    <message>
        <source>Saves the coming milestones as a calendar file</source>
        <translation>Speichert die kommenden Meilensteine als Kalenderdatei</translation>
    </message>
    <message>
        <source>Asks for a target of %1 and tells when it is reached</source>
        <translation>Fragt nach einem Ziel an %1 und sagt, wann es erreicht ist</translation>
    </message>
    <message>
        <source>Time / Life Saved Per Minute</source>
        <translation>Minuten pro Zigarette</translation>
    </message>
    <message>
        <source>&quot;Time / Life Saved&quot; Explained...</source>
        <translation>„Zeit / Leben gewonnen“ erklärt...</translation>
    </message>
    <message>
        <source>Old Smoking Stats</source>
        <translation>Alte Raucherstatistik</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Add the coming milestones to a calendar</source>
        <translation>Die kommenden Meilensteine zu einem Kalender hinzufügen</translation>
    </message>
    <message>
        <source>The coming milestones were saved to %1. Open that file with your calendar program to add them; opening it again later updates them.</source>
        <translation>Die kommenden Meilensteine wurden in %1 gespeichert. Öffnen Sie die Datei mit Ihrem Kalenderprogramm, um sie hinzuzufügen; öffnen Sie sie später erneut, werden sie aktualisiert.</translation>
    </message>
    <message>
        <source>%1 set to %2.</source>
        <translation>%1 auf %2 gesetzt.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::NotificationChoiceBox</name>
    <message>
        <source>Every milestone</source>
        <translation>Jeder Meilenstein</translation>
    </message>
    <message>
        <source>A notification for each milestone anyone reaches, up to one a minute</source>
        <translation>Eine Benachrichtigung für jeden Meilenstein, den jemand erreicht, höchstens eine pro Minute</translation>
    </message>
    <message>
        <source>Major milestones only</source>
        <translation>Große Meilensteine</translation>
    </message>
    <message>
        <source>The first of each unit and every tenfold count (1, 10, 100 ... minutes, hours, days, cigarettes, money saved), and every year</source>
        <translation>Der erste jeder Einheit und jede Zehnerpotenz (1, 10, 100 ... Minuten, Stunden, Tage, Zigaretten, gespartes Geld) und jedes Jahr</translation>
    </message>
    <message>
        <source>No milestones</source>
        <translation>Keine Meilensteine</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Keine Benachrichtigungen</translation>
    </message>
    <message>
        <source>Which milestones a desktop notification tells of, for anyone in the table, while the program runs</source>
        <translation>Welche Meilensteine eine Desktop-Benachrichtigung meldet, für jeden in der Tabelle, solange das Programm läuft</translation>
    </message>
    <message>
        <source>&amp;Notify me of:</source>
        <translation>&amp;Melden:</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::PeopleChoiceWindow</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Quit date</source>
        <translation>Rauchstopp-Datum</translation>
    </message>
    <message>
        <source>Quit time</source>
        <translation>Rauchstopp-Uhrzeit</translation>
    </message>
    <message>
        <source>Cigarettes a day</source>
        <translation>Zigaretten pro Tag</translation>
    </message>
    <message>
        <source>Cost of a pack</source>
        <translation>Preis einer Packung</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Started smoking</source>
        <translation>Angefangen zu rauchen</translation>
    </message>
    <message>
        <source>Minutes a cigarette</source>
        <translation>Minuten pro Zigarette</translation>
    </message>
    <message>
        <source>Larkwell - Choose Between Two Versions</source>
        <translation>Larkwell - Zwischen zwei Fassungen wählen</translation>
    </message>
    <message>
        <source>Both computers&apos; versions agree; there is nothing to choose.</source>
        <translation>Die Fassungen beider Computer stimmen überein; es gibt nichts zu wählen.</translation>
    </message>
    <message>
        <source>This computer and %1 both changed the people below while they were apart. Choose which version to keep for each; the fields that differ are in bold. Nothing is changed until you apply.</source>
        <translation>Dieser Computer und %1 haben die Personen unten beide geändert, während sie getrennt waren. Wählen Sie für jede, welche Fassung bleibt; abweichende Felder sind fett. Erst beim Anwenden wird etwas geändert.</translation>
    </message>
    <message>
        <source>Person %1: %2</source>
        <translation>Person %1: %2</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (weicht ab)</translation>
    </message>
    <message>
        <source>%1 on this computer</source>
        <translation>%1 auf diesem Computer</translation>
    </message>
    <message>
        <source>%1 on the other computer</source>
        <translation>%1 auf dem anderen Computer</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s</source>
        <translation>Diese behalten</translation>
    </message>
    <message>
        <source>Take the other computer&apos;s</source>
        <translation>Die andere nehmen</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s version of person %1</source>
        <translation>Die Fassung dieses Computers von Person %1 behalten</translation>
    </message>
    <message>
        <source>Take the other computer&apos;s version of person %1</source>
        <translation>Die Fassung des anderen Computers von Person %1 nehmen</translation>
    </message>
    <message>
        <source>The people both computers changed</source>
        <translation>Die Personen, die beide Computer geändert haben</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The people changed while you chose; nothing was written. The two versions will be shown again.</source>
        <translation>Die Personen haben sich während Ihrer Wahl geändert; nichts wurde geschrieben. Die beiden Fassungen werden erneut gezeigt.</translation>
    </message>
    <message>
        <source>Your choice could not be written: %1</source>
        <translation>Ihre Wahl konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the other computer (%1)</source>
        <translation>der andere Computer (%1)</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::PriceHistoryWindow</name>
    <message>
        <source>  to  </source>
        <translation>  bis  </translation>
    </message>
    <message>
        <source>LARKWELL - Price History</source>
        <translation>LARKWELL - Preisverlauf</translation>
    </message>
    <message>
        <source>&amp;Periods of %1 (from, until, cost per pack):</source>
        <translation>&amp;Zeiträume von %1 (von, bis, Preis pro Packung):</translation>
    </message>
    <message>
        <source>Until &amp;date</source>
        <translation>Bis &amp;Datum</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Uhrzeit</translation>
    </message>
    <message>
        <source>C&amp;ost per pack</source>
        <translation>&amp;Preis pro Packung</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Money saved: %1 before the change, %2 after it</source>
        <translation>Gespartes Geld: %1 vor der Änderung, %2 danach</translation>
    </message>
    <message>
        <source>Money saved: %1</source>
        <translation>Gespartes Geld: %1</translation>
    </message>
    <message>
        <source>Please pick an earlier price in the list: the current cost is changed in the entry window.</source>
        <translation>Bitte wählen Sie einen früheren Preis in der Liste: Der aktuelle Preis wird im Eingabefenster geändert.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ProgressCompanion</name>
    <message>
        <source>The progress charts cannot be shown: a part of the program is missing or damaged. Installing the program again puts it back.</source>
        <translation>Die Fortschrittsdiagramme können nicht angezeigt werden: Ein Teil des Programms fehlt oder ist beschädigt. Eine Neuinstallation des Programms stellt ihn wieder her.</translation>
    </message>
    <message>
        <source>Notifications paused until %1</source>
        <translation>Benachrichtigungen pausiert bis %1</translation>
    </message>
    <message>
        <source>Resume notifications</source>
        <translation>Benachrichtigungen fortsetzen</translation>
    </message>
    <message>
        <source>Pause notifications for an hour</source>
        <translation>Benachrichtigungen eine Stunde pausieren</translation>
    </message>
    <message>
        <source>Show Larkwell</source>
        <translation>Larkwell zeigen</translation>
    </message>
    <message>
        <source>Progress Charts</source>
        <translation>Fortschrittsdiagramme</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage</translation>
    </message>
    <message>
        <source>Cravings &amp;&amp; Slips</source>
        <translation>Verlangen &amp;&amp; Ausrutscher</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ProgressWindow</name>
    <message>
        <source>Milestones</source>
        <translation>Meilensteine</translation>
    </message>
    <message>
        <source>Money saved in %1</source>
        <translation>Gespartes Geld in %1</translation>
    </message>
    <message>
        <source>Time to the quit</source>
        <translation>Zeit bis zum Rauchstopp</translation>
    </message>
    <message>
        <source>Cigarettes until the quit</source>
        <translation>Zigaretten bis zum Rauchstopp</translation>
    </message>
    <message>
        <source>Cigarettes and money until the quit</source>
        <translation>Zigaretten und Geld bis zum Rauchstopp</translation>
    </message>
    <message>
        <source>Money until the quit in %1</source>
        <translation>Geld bis zum Rauchstopp in %1</translation>
    </message>
    <message>
        <source>Time since the quit on %1</source>
        <translation>Zeit seit dem Rauchstopp am %1</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Nicht gerauchte Zigaretten</translation>
    </message>
    <message>
        <source>Cigarettes to the next milestone</source>
        <translation>Zigaretten bis zum nächsten Meilenstein</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Gespartes Geld</translation>
    </message>
    <message>
        <source>Money to the next milestone</source>
        <translation>Geld bis zum nächsten Meilenstein</translation>
    </message>
    <message>
        <source>Group totals</source>
        <translation>Gruppensummen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Group totals: nobody in the group has quit yet</source>
        <translation>Gruppensummen: Noch niemand in der Gruppe hat aufgehört</translation>
    </message>
    <message>
        <source> (left out, their data cannot be calculated: %1)</source>
        <translation> (weggelassen, ihre Daten sind nicht berechenbar: %1)</translation>
    </message>
    <message>
        <source>Your pension for quitting</source>
        <translation>Ihre Rente fürs Aufhören</translation>
    </message>
    <message>
        <source>Time from today</source>
        <translation>Zeit ab heute</translation>
    </message>
    <message>
        <source>Savings with interest in %1</source>
        <translation>Ersparnis mit Zinsen in %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Bei %1</translation>
    </message>
    <message>
        <source>Res&amp;ume notifications</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Pa&amp;use for an hour</source>
        <translation>1 Stunde &amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Cigarettes and money</source>
        <translation>&amp;Zigaretten und Geld</translation>
    </message>
    <message>
        <source>&amp;Group totals</source>
        <translation>&amp;Gruppensummen</translation>
    </message>
    <message>
        <source>&amp;Pension</source>
        <translation>&amp;Rente</translation>
    </message>
    <message>
        <source>Show as &amp;table</source>
        <translation>Als &amp;Tabelle</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>Bild e&amp;xportieren...</translation>
    </message>
    <message>
        <source>C&amp;ravings &amp;&amp; Slips</source>
        <translation>&amp;Verlangen &amp;&amp; Ausrutscher</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Since %1: %2</source>
        <translation>Seit %1: %2</translation>
    </message>
    <message>
        <source>Export the chart as a PNG or SVG picture</source>
        <translation>Das Diagramm als PNG- oder SVG-Bild exportieren</translation>
    </message>
    <message>
        <source>Pictures are saved as PNG or SVG files. Please choose a file name that ends in .png or .svg.</source>
        <translation>Bilder werden als PNG- oder SVG-Dateien gespeichert. Bitte wählen Sie einen Dateinamen, der auf .png oder .svg endet.</translation>
    </message>
    <message>
        <source>Unable to save the picture to %1. Please choose another folder or file name.</source>
        <translation>Das Bild konnte nicht in %1 gespeichert werden. Bitte wählen Sie einen anderen Ordner oder Dateinamen.</translation>
    </message>
    <message>
        <source>; rising %1 cigarettes and %2 a day</source>
        <translation>; jeden Tag %1 Zigaretten und %2 mehr</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Rauchstopp</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::SingleInstance</name>
    <message>
        <source>Only one Larkwell may work on the same data at a time, so that neither overwrites the changes of the other.</source>
        <translation>Nur ein Larkwell darf zur selben Zeit mit denselben Daten arbeiten, damit keines die Änderungen des anderen überschreibt.</translation>
    </message>
    <message>
        <source>Larkwell is already open with the data in %1.<byte value="xd"/><byte value="xd"/>Its window has been brought to the front.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Larkwell ist bereits mit den Daten in %1 geöffnet.<byte value="xd"/><byte value="xd"/>Sein Fenster wurde nach vorn geholt.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Another Larkwell holds the data in %1, but it did not answer.<byte value="xd"/><byte value="xd"/>It may be starting or closing: wait a moment, then start Larkwell again.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Ein anderes Larkwell hält die Daten in %1, hat aber nicht geantwortet.<byte value="xd"/><byte value="xd"/>Es startet oder beendet sich vielleicht gerade: Warten Sie einen Moment und starten Sie Larkwell dann erneut.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Larkwell is already open with the data in %1, on the computer %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>If Larkwell no longer runs there, remove the file %4 from the folder and start it again.</source>
        <translation>Larkwell ist bereits mit den Daten in %1 geöffnet, auf dem Rechner %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>Wenn Larkwell dort nicht mehr läuft, entfernen Sie die Datei %4 aus dem Ordner und starten Sie es erneut.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>Free some space on it, then start Larkwell again.</source>
        <translation>Geben Sie dort Platz frei und starten Sie Larkwell dann erneut.</translation>
    </message>
    <message>
        <source>the folder cannot be written%1</source>
        <translation>in den Ordner kann nicht geschrieben werden%1</translation>
    </message>
    <message>
        <source>Allow yourself to write to the folder, then start Larkwell again.</source>
        <translation>Erlauben Sie sich, in den Ordner zu schreiben, und starten Sie Larkwell dann erneut.</translation>
    </message>
    <message>
        <source>a folder named %1 lies there, where Larkwell keeps its lock file</source>
        <translation>dort liegt ein Ordner namens %1, wo Larkwell seine Sperrdatei ablegt</translation>
    </message>
    <message>
        <source>Move that folder elsewhere, then start Larkwell again.</source>
        <translation>Verschieben Sie diesen Ordner an einen anderen Ort und starten Sie Larkwell dann erneut.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made there%2</source>
        <translation>seine Sperrdatei %1 kann dort nicht angelegt werden%2</translation>
    </message>
    <message>
        <source>Start Larkwell again; if this goes on, check the folder and its disk.</source>
        <translation>Starten Sie Larkwell erneut; wenn das weiter geschieht, prüfen Sie den Ordner und seinen Datenträger.</translation>
    </message>
    <message>
        <source>Larkwell cannot open the data in %1, because %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>Larkwell works on its data only while it holds the folder&apos;s lock, so that no second Larkwell can overwrite your changes.</source>
        <translation>Larkwell kann die Daten in %1 nicht öffnen, weil %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>Larkwell arbeitet nur mit seinen Daten, solange es die Sperre des Ordners hält, damit kein zweites Larkwell Ihre Änderungen überschreiben kann.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::StartAtLoginBox</name>
    <message>
        <source>&amp;Start Larkwell when I log in</source>
        <translation>Beim Anmelden &amp;starten</translation>
    </message>
    <message>
        <source>Starts Larkwell in the tray when you log in to the desktop, so that its figures and notifications are there all day</source>
        <translation>Startet Larkwell im Infobereich, wenn Sie sich am Desktop anmelden, damit seine Zahlen und Benachrichtigungen den ganzen Tag da sind</translation>
    </message>
    <message>
        <source>Larkwell cannot be set to start when you log in: %1</source>
        <translation>Larkwell kann nicht so eingestellt werden, dass es beim Anmelden startet: %1</translation>
    </message>
    <message>
        <source>Larkwell cannot be kept from starting when you log in: %1</source>
        <translation>Der Start von Larkwell beim Anmelden kann nicht abgestellt werden: %1</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::SyncFolderNotice</name>
    <message>
        <source>The data folder lies in the synced folder %1. Its lock, its backups and its unfinished writes belong to this computer alone, so they are now left out of the sync (%2).</source>
        <translation>Der Datenordner liegt im synchronisierten Ordner %1. Seine Sperre, seine Sicherungen und seine unfertigen Schreibvorgänge gehören nur zu diesem Computer und werden daher jetzt von der Synchronisierung ausgenommen (%2).</translation>
    </message>
    <message>
        <source>The synced folder&apos;s %1 could not be brought up to date: %2</source>
        <translation>Die Datei %1 des synchronisierten Ordners konnte nicht aktualisiert werden: %2</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::TimelinePanel</name>
    <message>
        <source>Your body recovers</source>
        <translation>Ihr Körper erholt sich</translation>
    </message>
    <message>
        <source>Reached on %1</source>
        <translation>Erreicht am %1</translation>
    </message>
    <message>
        <source>Under way since %1</source>
        <translation>Im Gang seit %1</translation>
    </message>
    <message>
        <source>Next, in %1</source>
        <translation>Als Nächstes, in %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>Ab %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Quelle: %1</translation>
    </message>
</context>
<context>
    <name>milestones</name>
    <message>
        <source>Milestones After Quitting Cigarettes</source>
        <translation>Meilensteine nach dem Rauchstopp</translation>
    </message>
    <message>
        <source>Find a day to celebrate! Your next milestone is:</source>
        <translation>Ein Grund zum Feiern! Ihr nächster Meilenstein:</translation>
    </message>
    <message>
        <source>Change Start Date</source>
        <translation>Rauchbeginn ändern</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n Woche</numerusform>
            <numerusform>%n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit date: %1</source>
        <translation>Rauchstopp: %1</translation>
    </message>
    <message>
        <source>You&apos;ve quit smoking for:</source>
        <translation>Ihre rauchfreie Zeit:</translation>
    </message>
    <message>
        <source>You&apos;ve quit for a total of:</source>
        <translation>Rauchfrei insgesamt:</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>By quitting you&apos;ve smoked %1 fewer cigarettes.</source>
        <translation>Durch den Rauchstopp haben Sie %1 Zigaretten weniger geraucht.</translation>
    </message>
    <message>
        <source>Sadly, you have %1 cigarettes yet to smoke.</source>
        <translation>Leider haben Sie noch %1 Zigaretten vor sich.</translation>
    </message>
    <message>
        <source>You&apos;ve quit for %1 of the time you smoked.</source>
        <translation>Ihre rauchfreie Zeit beträgt %1 Ihrer Raucherzeit.</translation>
    </message>
    <message>
        <source>There is more benefit to quitting now - not later.</source>
        <translation>Jetzt aufzuhören bringt mehr - nicht später.</translation>
    </message>
    <message>
        <source>At %1 minutes per cigarette your time / life is longer by</source>
        <translation>Bei %1 Minuten pro Zigarette gewinnen Sie an Zeit / Leben:</translation>
    </message>
    <message>
        <source>Start date: %1</source>
        <translation>Rauchbeginn: %1</translation>
    </message>
    <message>
        <source>You smoked a cigarette every %1 seconds.</source>
        <translation>Sie haben alle %1 Sekunden eine Zigarette geraucht.</translation>
    </message>
    <message>
        <source>You smoked %1 cigarettes.</source>
        <translation>Sie haben %1 Zigaretten geraucht.</translation>
    </message>
    <message>
        <source>At an average length of 3.22 in (82 mm), all the cigarettes</source>
        <translation>Bei einer mittleren Länge von 82 mm (3,22 in) würden alle</translation>
    </message>
    <message>
        <source>you&apos;ve smoked, if placed end to end, would reach:</source>
        <translation>Ihre gerauchten Zigaretten aneinandergelegt reichen:</translation>
    </message>
    <message>
        <source>%1 total inches</source>
        <translation>insgesamt %1 Zoll</translation>
    </message>
    <message>
        <source>%1 total feet</source>
        <translation>insgesamt %1 Fuß</translation>
    </message>
    <message>
        <source>%1 total yards</source>
        <translation>insgesamt %1 Yards</translation>
    </message>
    <message>
        <source>%1 total meters</source>
        <translation>insgesamt %1 Meter</translation>
    </message>
    <message>
        <source>%1 total kilometers</source>
        <translation>insgesamt %1 Kilometer</translation>
    </message>
    <message>
        <source>%1 total miles</source>
        <translation>insgesamt %1 Meilen</translation>
    </message>
    <message>
        <source>At %1 minutes per cigarette your time / life is shorter by</source>
        <translation>Bei %1 Minuten pro Zigarette verlieren Sie an Zeit / Leben:</translation>
    </message>
    <message>
        <source>Your out of pocket cost was %1 at today&apos;s price.</source>
        <translation>Sie haben zum heutigen Preis %1 ausgegeben.</translation>
    </message>
    <message>
        <source>Your out of pocket cost was %1.</source>
        <translation>Sie haben %1 ausgegeben.</translation>
    </message>
    <message>
        <source>The same money in the bank at %1 percent interest</source>
        <translation>Dasselbe Geld auf der Bank zu %1 Prozent Zinsen</translation>
    </message>
    <message>
        <source> would have given you %1.</source>
        <translation> hätte Ihnen %1 eingebracht.</translation>
    </message>
    <message>
        <source> would have given you an amount %1.</source>
        <translation> hätte Ihnen einen Betrag von %1 eingebracht.</translation>
    </message>
    <message>
        <source>You smoked for:</source>
        <translation>Sie haben geraucht:</translation>
    </message>
    <message>
        <source>You smoked for a total of:</source>
        <translation>Sie haben insgesamt geraucht:</translation>
    </message>
    <message>
        <source>Your pension or &apos;life insurance&apos; for quitting</source>
        <translation>Ihre Rente oder „Lebensversicherung“ fürs</translation>
    </message>
    <message>
        <source>cigarettes is the amount of money you can save</source>
        <translation>Aufhören ist das Geld, das Sie für sich selbst</translation>
    </message>
    <message>
        <source>for yourself instead of giving it to the tobacco</source>
        <translation>sparen können, statt es den Tabakkonzernen zu</translation>
    </message>
    <message>
        <source>companies. The money you could have by quitting</source>
        <translation>geben. Das Geld, das Sie durch den Rauchstopp</translation>
    </message>
    <message>
        <source>cigarettes at %1 percent interest would be...</source>
        <translation>bei %1 Prozent Zinsen hätten, wäre...</translation>
    </message>
    <message>
        <source>(saving at today&apos;s price of a pack)</source>
        <translation>(gespart zum heutigen Packungspreis)</translation>
    </message>
    <message>
        <source>  ...in %1 years: %2</source>
        <translation>  ...in %1 Jahren: %2</translation>
    </message>
    <message>
        <source>Quitting cigarettes is your best life insurance!</source>
        <translation>Der Rauchstopp ist Ihre beste Lebensversicherung!</translation>
    </message>
    <message>
        <source>In very many ways, it&apos;s a decision you can live with!</source>
        <translation>In vielerlei Hinsicht eine Entscheidung, mit der Sie leben können!</translation>
    </message>
    <message>
        <source>Quit date is before the start date?</source>
        <translation>Rauchstopp vor dem Rauchbeginn?</translation>
    </message>
    <message>
        <source>too large to show</source>
        <translation>zu groß zum Anzeigen</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 gespart</translation>
    </message>
    <message numerus="yes">
        <source>%n cigarette(s) not smoked</source>
        <translation>
            <numerusform>%n Zig. nicht geraucht</numerusform>
            <numerusform>%n Zig. nicht geraucht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s) (%1 cigs) not smoked</source>
        <translation>
            <numerusform>%n Packung (%1 Zig.) nicht geraucht</numerusform>
            <numerusform>%n Packungen (%1 Zig.) nicht geraucht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n Sekunde „Zeit / Leben gewonnen“</numerusform>
            <numerusform>%n Sekunden „Zeit / Leben gewonnen“</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n Minute „Zeit / Leben gewonnen“</numerusform>
            <numerusform>%n Minuten „Zeit / Leben gewonnen“</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n Stunde „Zeit / Leben gewonnen“</numerusform>
            <numerusform>%n Stunden „Zeit / Leben gewonnen“</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n Tag „Zeit / Leben gewonnen“</numerusform>
            <numerusform>%n Tage „Zeit / Leben gewonnen“</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n Woche „Zeit / Leben gewonnen“</numerusform>
            <numerusform>%n Wochen „Zeit / Leben gewonnen“</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n Jahr „Zeit / Leben gewonnen“</numerusform>
            <numerusform>%n Jahre „Zeit / Leben gewonnen“</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s Milestones and Statistics as of %2</source>
        <translation>Meilensteine und Statistik von %1, Stand %2</translation>
    </message>
    <message>
        <source>The minutes per cigarette could not be saved. Check that the file %1 can be written and try again.</source>
        <translation>Die Minuten pro Zigarette konnten nicht gespeichert werden. Prüfen Sie, ob die Datei %1 geschrieben werden kann, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The start date could not be saved. Check that the file %1 can be written and try again.</source>
        <translation>Der Rauchbeginn konnte nicht gespeichert werden. Prüfen Sie, ob die Datei %1 geschrieben werden kann, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Enter the date you started smoking as MM/DD/YYYY, or as MM/DD/YYYY HH:MM:SS with one space between the year and the hour. The start date stays as it was.</source>
        <translation>„%1“ ist kein Datum. Geben Sie ein, wann Sie zu rauchen begannen, als TT.MM.JJJJ oder als TT.MM.JJJJ HH:MM:SS mit einem Leerzeichen zwischen Jahr und Stunde. Der Rauchbeginn bleibt, wie er war.</translation>
    </message>
    <message>
        <source>To find a different milestone unique for %1&apos;s quit date and smoking habit, click an option below.</source>
        <translation>Weitere Meilensteine für den Rauchstopp von %1: Klicken Sie unten auf eine Option.</translation>
    </message>
    <message>
        <source>Your Pension for Quitting</source>
        <translation>Ihre Rente fürs Aufhören</translation>
    </message>
    <message>
        <source>Current Quit Stats</source>
        <translation>Aktuelle Rauchstopp-Statistik</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes. Type the minutes one cigarette takes, such as 10 or 7.5, or choose Skip.</source>
        <translation>„%1“ ist keine Zahl von Minuten. Geben Sie die Minuten ein, die eine Zigarette dauert, etwa 10 oder 7,5, oder wählen Sie Überspringen.</translation>
    </message>
    <message>
        <source>Enter the date you started smoking. If you don&apos;t know for sure, just guess.<byte value="xd"/><byte value="xd"/>The date format is MM/DD/YYYY. This means that for April 5th, 1995 you would enter 04/05/1995. If you enter another format, it won&apos;t work.<byte value="xd"/><byte value="xd"/>If you want to put in a start time, the format is MM/DD/YYYY HH:MM:SS with one space between the year and the hour.</source>
        <translation>Geben Sie ein, wann Sie zu rauchen begannen. Wenn Sie es nicht genau wissen, schätzen Sie einfach.<byte value="xd"/><byte value="xd"/>Das Datumsformat ist TT.MM.JJJJ. Für den 5. April 1995 geben Sie also 05.04.1995 ein. Ein anderes Format funktioniert nicht.<byte value="xd"/><byte value="xd"/>Wenn Sie eine Uhrzeit angeben möchten, ist das Format TT.MM.JJJJ HH:MM:SS mit einem Leerzeichen zwischen Jahr und Stunde.</translation>
    </message>
    <message>
        <source>Enter the date you started smoking...</source>
        <translation>Geben Sie ein, wann Sie zu rauchen begannen...</translation>
    </message>
    <message>
        <source>Find a day to celebrate!</source>
        <translation>Ein Grund zum Feiern!</translation>
    </message>
    <message>
        <source>Change Default Start Date!</source>
        <translation>Rauchbeginn eintragen!</translation>
    </message>
    <message>
        <source>Please select a displayed name for whom to collect milestones.</source>
        <translation>Bitte wählen Sie einen angezeigten Namen, für den Meilensteine gesammelt werden sollen.</translation>
    </message>
    <message>
        <source>All information has been sent to the printer.<byte value="xd"/>
<byte value="xd"/>
If you have any difficulty printing, copy the information to the clipboard, paste it into your favorite word processor and print it from there.</source>
        <translation>Alle Angaben wurden an den Drucker geschickt.<byte value="xd"/>
<byte value="xd"/>
Wenn das Drucken Schwierigkeiten macht, kopieren Sie die Angaben in die Zwischenablage, fügen Sie sie in Ihr Textprogramm ein und drucken Sie von dort.</translation>
    </message>
    <message>
        <source>A problem occurred while trying to print. Unable to print. If you continue to have difficulty printing, copy the information to the clipboard, paste it into your favorite word processor and print it from there.</source>
        <translation>Beim Drucken ist ein Problem aufgetreten. Drucken nicht möglich. Wenn das Drucken weiter Schwierigkeiten macht, kopieren Sie die Angaben in die Zwischenablage, fügen Sie sie in Ihr Textprogramm ein und drucken Sie von dort.</translation>
    </message>
    <message>
        <source>The clipboard is ready. Go to any word processor and click on Edit then Paste.</source>
        <translation>Die Zwischenablage ist bereit. Wechseln Sie in ein Textprogramm und wählen Sie Bearbeiten und dann Einfügen.</translation>
    </message>
    <message>
        <source>The minutes per cigarette are too large to be stored.</source>
        <translation>Die Minuten pro Zigarette sind zu groß zum Speichern.</translation>
    </message>
    <message>
        <source>To find a different milestone unique for your quit date and smoking habit, click an option below.</source>
        <translation>Weitere Meilensteine für Ihren Rauchstopp: Klicken Sie unten auf eine Option.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation>Gespartes Geld</translation>
    </message>
    <message>
        <source>Number of Cigarettes Not Smoked</source>
        <translation>Anzahl nicht gerauchter Zigaretten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Wow - too much! Outside of calculation limits.</source>
        <translation>Wow - zu viel! Außerhalb der Rechengrenzen.</translation>
    </message>
    <message>
        <source>Outside of calculation limits.</source>
        <translation>Außerhalb der Rechengrenzen.</translation>
    </message>
    <message>
        <source>You enter the amount of %1 to target since quitting and the result will be calculated based on your quit date.</source>
        <translation>Sie geben die Zahl der %1 seit dem Rauchstopp als Ziel ein, und das Ergebnis wird anhand Ihres Rauchstopp-Datums berechnet.</translation>
    </message>
    <message>
        <source>How many %1 from the time you quit?</source>
        <translation>Wie viele %1 ab Ihrem Rauchstopp?</translation>
    </message>
    <message>
        <source>%1 %2 from when you quit: %3</source>
        <translation>%1 %2 nach dem Rauchstopp: %3</translation>
    </message>
    <message>
        <source>You enter the target number of cigarettes not smoked, the date you obtain this will be calculated based on your quit date.</source>
        <translation>Sie geben als Ziel eine Zahl nicht gerauchter Zigaretten ein; das Datum, an dem Sie sie erreichen, wird anhand Ihres Rauchstopp-Datums berechnet.</translation>
    </message>
    <message>
        <source>How many cigarettes not smoked?</source>
        <translation>Wie viele nicht gerauchte Zigaretten?</translation>
    </message>
    <message>
        <source>You enter the amount of money you want to save by quitting cigarettes. The date this can be achieved will be calculated based on your quit date and smoking habit. Compound interest not (yet) shown.</source>
        <translation>Sie geben den Betrag ein, den Sie durch den Rauchstopp sparen möchten. Das Datum, an dem er erreicht ist, wird anhand Ihres Rauchstopp-Datums und Ihrer Rauchgewohnheit berechnet. Zinseszinsen werden (noch) nicht gezeigt.</translation>
    </message>
    <message>
        <source>How much money to be saved?</source>
        <translation>Wie viel Geld möchten Sie sparen?</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>last year</source>
        <translation>letztes Jahr</translation>
    </message>
    <message>
        <source>last month</source>
        <translation>letzter Monat</translation>
    </message>
    <message>
        <source>20 minutes</source>
        <translation>20 Minuten</translation>
    </message>
    <message>
        <source>Your pulse and your blood pressure come down.</source>
        <translation>Puls und Blutdruck sinken.</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <source>The carbon monoxide that smoke leaves in your blood is back down to a normal level.</source>
        <translation>Das Kohlenmonoxid, das der Rauch im Blut hinterlässt, ist wieder auf einem normalen Wert.</translation>
    </message>
    <message>
        <source>2 to 12 weeks</source>
        <translation>2 bis 12 Wochen</translation>
    </message>
    <message>
        <source>Blood flows better through your body, and your lungs work better.</source>
        <translation>Das Blut fließt besser durch den Körper, und die Lunge arbeitet besser.</translation>
    </message>
    <message>
        <source>1 to 9 months</source>
        <translation>1 bis 9 Monate</translation>
    </message>
    <message>
        <source>You cough less, and you run short of breath less often.</source>
        <translation>Sie husten weniger und sind seltener kurzatmig.</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is down to about half a smoker&apos;s.</source>
        <translation>Ihr Risiko einer koronaren Herzkrankheit ist etwa halb so hoch wie das eines Rauchers.</translation>
    </message>
    <message>
        <source>5 to 15 years</source>
        <translation>5 bis 15 Jahre</translation>
    </message>
    <message>
        <source>Somewhere in these years your risk of a stroke comes down to a non-smoker&apos;s.</source>
        <translation>Irgendwann in diesen Jahren sinkt Ihr Schlaganfallrisiko auf das eines Nichtrauchers.</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 Jahre</translation>
    </message>
    <message>
        <source>Your risk of lung cancer is about half a smoker&apos;s. Cancers of the mouth, throat, oesophagus, bladder, cervix and pancreas grow less likely too.</source>
        <translation>Ihr Lungenkrebsrisiko ist etwa halb so hoch wie das eines Rauchers. Auch Krebs in Mund, Rachen, Speiseröhre, Blase, Gebärmutterhals und Bauchspeicheldrüse wird unwahrscheinlicher.</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15 Jahre</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is now that of a non-smoker.</source>
        <translation>Ihr Risiko einer koronaren Herzkrankheit ist nun das eines Nichtrauchers.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 milestones from %2 to %3</source>
        <translation>%1 Meilensteine von %2 bis %3</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>A new milestone, reached on %1. Well done!</source>
        <translation>Ein neuer Meilenstein, erreicht am %1. Gut gemacht!</translation>
    </message>
    <message>
        <source>%1 milestones reached</source>
        <translation>%1 Meilensteine erreicht</translation>
    </message>
    <message>
        <source>Unable to save the notification setting. It holds until the program ends.</source>
        <translation>Die Benachrichtigungseinstellung konnte nicht gespeichert werden. Sie gilt, bis das Programm endet.</translation>
    </message>
    <message>
        <source>%1 cigarettes not smoked</source>
        <translation>%1 nicht gerauchte Zigaretten</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 gespart</translation>
    </message>
    <message>
        <source>%1&apos;s Progress as of %2</source>
        <translation>Fortschritt von %1, Stand %2</translation>
    </message>
    <message>
        <source>, next milestone: %1 on %2</source>
        <translation>, nächster Meilenstein: %1 am %2</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, after %2 at %3:</source>
        <translation>%1, nach %2 am %3:</translation>
    </message>
    <message>
        <source>The figures of this person cannot be calculated. Please correct the quit data.</source>
        <translation>Die Zahlen dieser Person sind nicht berechenbar. Bitte korrigieren Sie die Rauchstopp-Daten.</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Nicht gerauchte Zigaretten</translation>
    </message>
    <message>
        <source>Cigarettes to the next milestone</source>
        <translation>Zigaretten bis zum nächsten Meilenstein</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Gespartes Geld</translation>
    </message>
    <message>
        <source>Money to the next milestone</source>
        <translation>Geld bis zum nächsten Meilenstein</translation>
    </message>
    <message numerus="yes">
        <source>%n cigarette(s)</source>
        <translation>
            <numerusform>%n Zigarette</numerusform>
            <numerusform>%n Zigaretten</numerusform>
        </translation>
    </message>
    <message>
        <source>Cigarettes until the quit</source>
        <translation>Zigaretten bis zum Rauchstopp</translation>
    </message>
    <message>
        <source>Money until the quit</source>
        <translation>Geld bis zum Rauchstopp</translation>
    </message>
    <message>
        <source>%1 quits in %2, on %3 at %4</source>
        <translation>%1 hört in %2 auf, am %3 um %4</translation>
    </message>
    <message>
        <source>Until the quit: %1 cigarettes and %2 a day, %3 and %4 in all</source>
        <translation>Bis zum Rauchstopp: %1 Zigaretten und %2 am Tag, %3 und %4 insgesamt</translation>
    </message>
    <message>
        <source>%1 until the quit</source>
        <translation>%1 bis zum Rauchstopp</translation>
    </message>
    <message>
        <source>World Health Organization, fact sheet “Health benefits of smoking cessation”</source>
        <translation>Weltgesundheitsorganisation (WHO), Faktenblatt „Health benefits of smoking cessation“</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stats</name>
    <message numerus="yes">
        <source>%n Year(s)</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Month(s)</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Week(s)</source>
        <translation>
            <numerusform>%n Woche</numerusform>
            <numerusform>%n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Hour(s)</source>
        <translation>
            <numerusform>%n Std.</numerusform>
            <numerusform>%n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(s)</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Second(s)</source>
        <translation>
            <numerusform>%n Sek.</numerusform>
            <numerusform>%n Sek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yr(s)</source>
        <translation>
            <numerusform>%n J.</numerusform>
            <numerusform>%n J.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mo(s)</source>
        <translation>
            <numerusform>%n Mon.</numerusform>
            <numerusform>%n Mon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Wk(s)</source>
        <translation>
            <numerusform>%n Wo.</numerusform>
            <numerusform>%n Wo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Hr(s)</source>
        <translation>
            <numerusform>%n Std.</numerusform>
            <numerusform>%n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Min(s)</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sec(s)</source>
        <translation>
            <numerusform>%n Sek.</numerusform>
            <numerusform>%n Sek.</numerusform>
        </translation>
    </message>
    <message>
        <source>Larkwell draws its cloud background from a picture called clouds.bmp in its data folder:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The program comes with one. Put a copy of clouds.bmp in that folder and the classic cloud background appears the next time Larkwell starts.</source>
        <translation>Larkwell nimmt seinen Wolkenhintergrund aus einem Bild namens clouds.bmp in seinem Datenordner:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Das Programm bringt eines mit. Legen Sie eine Kopie von clouds.bmp in diesen Ordner, und der klassische Wolkenhintergrund erscheint beim nächsten Start von Larkwell.</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; was not found in the data folder:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Die Datei „clouds.bmp“ wurde im Datenordner nicht gefunden:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is not a regular file, so the background colour is used instead.</source>
        <translation>Die Datei „clouds.bmp“ im Datenordner ist keine normale Datei, daher wird stattdessen die Hintergrundfarbe verwendet.</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is too large for a background picture, so the background colour is used instead.</source>
        <translation>Die Datei „clouds.bmp“ im Datenordner ist zu groß für ein Hintergrundbild, daher wird stattdessen die Hintergrundfarbe verwendet.</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is not a BMP picture that can be read, so the background colour is used instead.</source>
        <translation>Die Datei „clouds.bmp“ im Datenordner ist kein lesbares BMP-Bild, daher wird stattdessen die Hintergrundfarbe verwendet.</translation>
    </message>
    <message>
        <source>Feeling Desperate? More Decimal Points!</source>
        <translation>Verzweifelt? Mehr Nachkommastellen!</translation>
    </message>
    <message>
        <source>Less Decimal Points</source>
        <translation>Weniger Nachkommastellen</translation>
    </message>
    <message>
        <source>Feeling Desperate? More Decimal Points</source>
        <translation>Verzweifelt? Mehr Nachkommastellen</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Picture Not Used</source>
        <translation>Bild nicht verwendet</translation>
    </message>
    <message>
        <source> No group time totals until everyone in the group has quit smoking.</source>
        <translation> Keine Gruppenzeit, bis alle aufgehört haben.</translation>
    </message>
    <message>
        <source>mixed currency</source>
        <translation>gemischte Währung</translation>
    </message>
    <message>
        <source>Time / Life saved by not smoking is %1.</source>
        <translation>Durch das Nichtrauchen gewonnene Zeit / Lebenszeit: %1.</translation>
    </message>
    <message>
        <source>Each cigarette takes away, on average, 10 minutes from your lifespan.<byte value="xd"/>Life saved is usually 10 minutes for each cigarette you haven&apos;t smoked.<byte value="xd"/><byte value="xd"/>Time saved is the amount of time you wasted smoking cigarettes. Each smoker is different but on average it takes 5 to 10 minutes to smoke a cigarette, often at the exclusion of many other activities.<byte value="xd"/><byte value="xd"/></source>
        <translation>Jede Zigarette nimmt Ihnen im Durchschnitt 10 Minuten Lebenszeit.<byte value="xd"/>Gewonnenes Leben sind meist 10 Minuten für jede Zigarette, die Sie nicht geraucht haben.<byte value="xd"/><byte value="xd"/>Gewonnene Zeit ist die Zeit, die Sie mit dem Rauchen verbracht haben. Jeder Raucher ist anders, aber im Durchschnitt dauert eine Zigarette 5 bis 10 Minuten, oft auf Kosten vieler anderer Tätigkeiten.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>%1&apos;s setting has been changed to %2 minutes per cigarette!<byte value="xd"/></source>
        <translation>Die Einstellung von %1 wurde auf %2 Minuten pro Zigarette geändert!<byte value="xd"/></translation>
    </message>
    <message>
        <source>Would you like to change %1&apos;s time / life saved calculation?</source>
        <translation>Möchten Sie die Berechnung von Zeit / Leben gewonnen für %1 ändern?</translation>
    </message>
    <message>
        <source>&apos;Time / Life saved&apos; is a calculation which tries to show how much longer you will live or how much more time you have because you quit cigarettes. The CDC says that the average smoker dies 7 years earlier than the average non-smoker.<byte value="xd"/><byte value="xd"/>For life saved, the program default assumes that the average smoker starts at age 17, smokes 20 cigarettes a day for 50 years and dies at age 67, roughly 7 years earlier than the average non-smoker.<byte value="xd"/><byte value="xd"/>Spread out over a lifetime, the average cigarette is then calculated to cost 10 minutes of life.<byte value="xd"/><byte value="xd"/>For time saved, the average smoker takes 5 to 10 minutes to smoke a cigarette, often at the exclusion of other activities.<byte value="xd"/><byte value="xd"/>Some people are over and under average. You can adjust the number of minutes to compensate.<byte value="xd"/><byte value="xd"/></source>
        <translation>„Zeit / Leben gewonnen“ ist eine Rechnung, die zeigen soll, wie viel länger Sie leben oder wie viel mehr Zeit Sie haben, weil Sie mit dem Rauchen aufgehört haben. Laut der US-Gesundheitsbehörde CDC stirbt der durchschnittliche Raucher 7 Jahre früher als der durchschnittliche Nichtraucher.<byte value="xd"/><byte value="xd"/>Für das gewonnene Leben nimmt das Programm an, dass der durchschnittliche Raucher mit 17 anfängt, 50 Jahre lang 20 Zigaretten am Tag raucht und mit 67 stirbt, etwa 7 Jahre früher als der durchschnittliche Nichtraucher.<byte value="xd"/><byte value="xd"/>Auf ein Leben verteilt kostet eine Zigarette dann im Durchschnitt 10 Minuten Leben.<byte value="xd"/><byte value="xd"/>Für die gewonnene Zeit braucht der durchschnittliche Raucher 5 bis 10 Minuten für eine Zigarette, oft auf Kosten anderer Tätigkeiten.<byte value="xd"/><byte value="xd"/>Manche Menschen liegen über oder unter dem Durchschnitt. Sie können die Zahl der Minuten entsprechend anpassen.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Larkwell - Time / Life Saved Calculation</source>
        <translation>Larkwell - Berechnung Zeit / Leben gewonnen</translation>
    </message>
    <message>
        <source>Nobody selected. Please select a name above for the life saved calculation.</source>
        <translation>Niemand ausgewählt. Bitte wählen Sie oben einen Namen für die Berechnung des gewonnenen Lebens.</translation>
    </message>
    <message>
        <source>&apos;Time / Life Saved&apos; Explained...</source>
        <translation>„Zeit / Leben gewonnen“ erklärt...</translation>
    </message>
</context>
</TS>
