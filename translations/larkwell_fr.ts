<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Return</source>
        <translation type="vanished">Retour</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Larkwell cannot tell where to keep its data: neither XDG_DATA_HOME nor HOME is an absolute path.</source>
        <translation>Larkwell ne sait pas où garder ses données&#xa0;: ni XDG_DATA_HOME ni HOME n&apos;est un chemin absolu.</translation>
    </message>
    <message>
        <source>Larkwell cannot create its data folder: %1.</source>
        <translation>Larkwell ne peut pas créer son dossier de données&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Larkwell cannot open the data folder %1: %2.</source>
        <translation>Larkwell ne peut pas ouvrir le dossier de données %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>LeftOutNote</name>
    <message>
        <source>%1 cannot be stored and was left out</source>
        <translation>%1 ne peut pas être enregistré et a été omis</translation>
    </message>
    <message>
        <source>%1 other characters</source>
        <translation>%1 autres caractères</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be stored and were left out</source>
        <translation>%1 et %2 ne peuvent pas être enregistrés et ont été omis</translation>
    </message>
</context>
<context>
    <name>ProgramPlugin</name>
    <message>
        <source>IID</source>
        <translation type="vanished">IID</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation type="vanished">(inconnu)</translation>
    </message>
</context>
<context>
    <name>ProgramRestart</name>
    <message>
        <source>--tray</source>
        <translation type="vanished">--tray</translation>
    </message>
</context>
<context>
    <name>backup</name>
    <message>
        <source>The backup was not restored: %1. Your files are as they were.</source>
        <translation>La sauvegarde n&apos;a pas été restaurée&#xa0;: %1. Vos fichiers sont restés tels quels.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1, and the files could not all be put back; Larkwell completes or undoes the restore when it next starts, and %2 holds your files as they were.</source>
        <translation>La sauvegarde n&apos;a pas été restaurée&#xa0;: %1, et les fichiers n&apos;ont pas tous pu être remis&#xa0;; Larkwell achève ou annule la restauration à son prochain démarrage, et %2 contient vos fichiers tels qu&apos;ils étaient.</translation>
    </message>
    <message>
        <source>This backup was taken %1.<byte value="xd"/>People: %2<byte value="xd"/>Journal entries: %3<byte value="xd"/><byte value="xd"/>Restoring it replaces every data file. Your files as they are now are kept in the backups folder first. Restore this backup?</source>
        <translation>Cette sauvegarde date du %1.<byte value="xd"/>Personnes&#xa0;: %2<byte value="xd"/>Entrées du journal&#xa0;: %3<byte value="xd"/><byte value="xd"/>La restaurer remplace tous les fichiers de données. Vos fichiers actuels sont d&apos;abord conservés dans le dossier des sauvegardes. Restaurer cette sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>Show time not smoked</source>
        <translation>Temps sans fumer</translation>
    </message>
    <message>
        <source>Time not smoked has already been included.</source>
        <translation>Le temps sans fumer est déjà inclus.</translation>
    </message>
    <message>
        <source>Show cigarettes not smoked</source>
        <translation>Cigarettes non fumées</translation>
    </message>
    <message>
        <source>Cigarettes not smoked has already been included.</source>
        <translation>Les cigarettes non fumées sont déjà incluses.</translation>
    </message>
    <message>
        <source>Show money saved</source>
        <translation>Argent économisé</translation>
    </message>
    <message>
        <source>Money saved has already been included.</source>
        <translation>L&apos;argent économisé est déjà inclus.</translation>
    </message>
    <message>
        <source>Quit date and time</source>
        <translation>Date et heure d&apos;arrêt</translation>
    </message>
    <message>
        <source>The quit date and time have already been included.</source>
        <translation>La date et l&apos;heure d&apos;arrêt sont déjà incluses.</translation>
    </message>
    <message>
        <source>Current date and time</source>
        <translation>Date et heure actuelles</translation>
    </message>
    <message>
        <source>The current date and time have already been included.</source>
        <translation>La date et l&apos;heure actuelles sont déjà incluses.</translation>
    </message>
    <message>
        <source>Start date and time</source>
        <translation>Date et heure de début</translation>
    </message>
    <message>
        <source>The start date and time have already been included.</source>
        <translation>La date et l&apos;heure de début sont déjà incluses.</translation>
    </message>
    <message>
        <source>Time / Life Saved per minute</source>
        <translation>Temps / vie gagnés par minute</translation>
    </message>
    <message>
        <source>The time / life saved per minute has already been included.</source>
        <translation>Le temps / vie gagnés par minute est déjà inclus.</translation>
    </message>
    <message>
        <source>Show time / life saved</source>
        <translation>Temps / vie gagnés</translation>
    </message>
    <message>
        <source>Time / Life saved has already been included.</source>
        <translation>Le temps / vie gagnés est déjà inclus.</translation>
    </message>
    <message>
        <source>Clipboard settings for %1</source>
        <translation>Presse-papiers pour %1</translation>
    </message>
    <message>
        <source>Enter text for %1&apos;s clipboard here...</source>
        <translation>Saisissez ici le texte du presse-papiers pour %1...</translation>
    </message>
    <message>
        <source>%1&apos;s clipboard now looks like this...</source>
        <translation>Voici le presse-papiers pour %1...</translation>
    </message>
    <message>
        <source>This feature allows you to &apos;paste&apos; information from Larkwell into other windows programs.</source>
        <translation>Cette fonction vous permet de «&#xa0;coller&#xa0;» des informations de Larkwell dans d&apos;autres programmes.</translation>
    </message>
    <message>
        <source>It&apos;s best to &apos;play around&apos; to see how this feature works.</source>
        <translation>Le mieux est de faire des essais pour voir comment elle fonctionne.</translation>
    </message>
    <message>
        <source>What do you do?</source>
        <translation>Comment faire&#xa0;?</translation>
    </message>
    <message>
        <source>Enter whatever you want to say in the top white box. To include information from the program, click on an underlined option at the left. The &lt;variable&gt; for this option is entered into the white box but the orange box shows you what the clipboard really looks like.</source>
        <translation>Tapez ce que vous voulez dire dans la case blanche du haut. Pour y inclure des informations du programme, cliquez sur une option soulignée à gauche. La &lt;variable&gt; de cette option s&apos;inscrit dans la case blanche, et la case orange montre à quoi ressemble vraiment le presse-papiers.</translation>
    </message>
    <message>
        <source>When you copy information to the clipboard, the &lt;variable&gt; is automatically updated with the most current information.</source>
        <translation>Quand vous copiez dans le presse-papiers, chaque &lt;variable&gt; est remplacée par l&apos;information la plus récente.</translation>
    </message>
    <message>
        <source>Remember to save your settings when you are done.</source>
        <translation>Pensez à enregistrer vos réglages une fois terminé.</translation>
    </message>
    <message>
        <source>If you get lost, click on default settings to return to the original settings.</source>
        <translation>Si vous êtes perdu, cliquez sur un réglage par défaut pour revenir aux réglages d&apos;origine.</translation>
    </message>
    <message>
        <source>Unable to save the file</source>
        <translation>Impossible d&apos;enregistrer le fichier</translation>
    </message>
    <message>
        <source>Nobody is currently selected.<byte value="xd"/>Click on a name above to change the clipboard configuration.</source>
        <translation>Personne n&apos;est choisi.<byte value="xd"/>Cliquez sur un nom ci-dessus pour modifier le presse-papiers.</translation>
    </message>
    <message>
        <source>Larkwell - Clipboard Help</source>
        <translation>Larkwell - Aide du presse-papiers</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>The following information has been copied to the clipboard...</source>
        <translation>Les informations suivantes ont été copiées dans le presse-papiers...</translation>
    </message>
    <message>
        <source> (...continued into the clipboard)</source>
        <translation> (...suite dans le presse-papiers)</translation>
    </message>
    <message>
        <source>The clipboard settings file %1 could not be created. Check that the data folder can be written and try again.</source>
        <translation>Le fichier de réglages du presse-papiers %1 n&apos;a pas pu être créé. Vérifiez que le dossier de données est accessible en écriture et réessayez.</translation>
    </message>
    <message>
        <source>The clipboard settings file %1 cannot be read, so nothing was copied. The file has been left as it is: check that you may read it, or change the settings and save them to replace it.</source>
        <translation>Le fichier de réglages du presse-papiers %1 est illisible&#xa0;: rien n&apos;a été copié. Le fichier a été laissé tel quel&#xa0;: vérifiez que vous avez le droit de le lire, ou modifiez les réglages et enregistrez-les pour le remplacer.</translation>
    </message>
    <message>
        <source>Nobody is currently selected.<byte value="xd"/>Click on a name above to copy their information to the clipboard.</source>
        <translation>Personne n&apos;est choisi.<byte value="xd"/>Cliquez sur un nom ci-dessus pour copier ses informations dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Larkwell - Clipboard setting</source>
        <translation>Larkwell - Presse-papiers</translation>
    </message>
    <message>
        <source>To copy the above information into another windows program, simply go to that program and click EDIT and then PASTE.</source>
        <translation>Pour copier ces informations dans un autre programme, allez dans ce programme et choisissez ÉDITION puis COLLER.</translation>
    </message>
    <message>
        <source>The text could not be put on the clipboard. Please try again.</source>
        <translation>Le texte n&apos;a pas pu être placé dans le presse-papiers. Réessayez.</translation>
    </message>
    <message>
        <source>Group Totals:</source>
        <translation>Totaux du groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Cigarettes not smoked: %1</source>
        <translation>Cigarettes non fumées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Money saved: %1</source>
        <translation>Argent économisé&#xa0;: %1</translation>
    </message>
    <message>
        <source>This group has not smoked for a combined total of %1</source>
        <translation>Ce groupe n&apos;a pas fumé pendant un total cumulé de %1</translation>
    </message>
    <message>
        <source>The group clipboard now holds:</source>
        <translation>Le presse-papiers du groupe contient maintenant&#xa0;:</translation>
    </message>
    <message>
        <source>%1&apos;s clipboard settings not found. Change the settings, save them and try again.</source>
        <translation>Réglages du presse-papiers introuvables pour %1. Modifiez les réglages, enregistrez-les et réessayez.</translation>
    </message>
    <message>
        <source>The clipboard template was changed by another computer or program while this window was open, and that version stays. Yours was kept as %1. Save again to replace the other version with yours.</source>
        <translation>Le modèle du presse-papiers a été modifié par un autre ordinateur ou programme pendant que cette fenêtre était ouverte, et cette version est gardée. La vôtre a été conservée sous %1. Enregistrez à nouveau pour remplacer l&apos;autre version par la vôtre.</translation>
    </message>
</context>
<context>
    <name>cravings</name>
    <message>
        <source>Waking up</source>
        <translation>Au réveil</translation>
    </message>
    <message>
        <source>Coffee or tea</source>
        <translation>Café ou thé</translation>
    </message>
    <message>
        <source>After a meal</source>
        <translation>Après un repas</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alcool</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Boredom</source>
        <translation>Ennui</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Au volant</translation>
    </message>
    <message>
        <source>With smokers</source>
        <translation>Avec des fumeurs</translation>
    </message>
    <message>
        <source>Phone or screen</source>
        <translation>Téléphone ou écran</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Triggers:</source>
        <translation>Déclencheurs&#xa0;:</translation>
    </message>
    <message>
        <source>Mean intensity per week:</source>
        <translation>Intensité moyenne par semaine&#xa0;:</translation>
    </message>
    <message>
        <source>(%1 week without cravings)</source>
        <translation>(%1 semaine sans envie)</translation>
    </message>
    <message>
        <source>(%1 weeks without cravings)</source>
        <translation>(%1 semaines sans envie)</translation>
    </message>
    <message>
        <source>week %1 %2</source>
        <translation>semaine %1 %2</translation>
    </message>
    <message>
        <source>The quit date of this person cannot be read.</source>
        <translation>La date d&apos;arrêt de cette personne est illisible.</translation>
    </message>
    <message>
        <source>This attempt begins on %1.</source>
        <translation>Cette tentative commence le %1.</translation>
    </message>
    <message>
        <source>Cravings since the quit on %1: %2, %3 slip.</source>
        <translation>Envies depuis l&apos;arrêt du %1&#xa0;: %2, %3 écart.</translation>
    </message>
    <message>
        <source>Cravings since the quit on %1: %2, %3 slips.</source>
        <translation>Envies depuis l&apos;arrêt du %1&#xa0;: %2, %3 écarts.</translation>
    </message>
    <message>
        <source>Cravings per day: %1 on average, %2 today.</source>
        <translation>Envies par jour&#xa0;: %1 en moyenne, %2 aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Please select a person above.</source>
        <translation>Choisissez une personne ci-dessus.</translation>
    </message>
    <message>
        <source>Cravings this week against the first week: the attempt has not begun.</source>
        <translation>Envies cette semaine par rapport à la première&#xa0;: la tentative n&apos;a pas commencé.</translation>
    </message>
    <message>
        <source>Cravings this week against the first week: %1, this is the first week.</source>
        <translation>Envies cette semaine par rapport à la première&#xa0;: %1, c&apos;est la première semaine.</translation>
    </message>
    <message>
        <source>Cravings this week against the first week: %1 against %2.</source>
        <translation>Envies cette semaine par rapport à la première&#xa0;: %1 contre %2.</translation>
    </message>
    <message>
        <source>Longest attempt: none yet.</source>
        <translation>Plus longue tentative&#xa0;: aucune pour l&apos;instant.</translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation>moins d&apos;une minute</translation>
    </message>
    <message>
        <source>Longest attempt: %1 (%2 to now, the current one).</source>
        <translation>Plus longue tentative&#xa0;: %1 (du %2 à maintenant, l&apos;actuelle).</translation>
    </message>
    <message>
        <source>Longest attempt: %1 (%2 to %3).</source>
        <translation>Plus longue tentative&#xa0;: %1 (du %2 au %3).</translation>
    </message>
    <message>
        <source>Total smoke-free time over all attempts: none yet.</source>
        <translation>Temps sans tabac sur toutes les tentatives&#xa0;: aucun pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Total smoke-free time over all attempts: %1.</source>
        <translation>Temps sans tabac sur toutes les tentatives&#xa0;: %1.</translation>
    </message>
    <message>
        <source>You smoked. What would you like to do with your quit date?</source>
        <translation>Vous avez fumé. Que voulez-vous faire de votre date d&apos;arrêt&#xa0;?</translation>
    </message>
    <message>
        <source>Keep my quit date: one slip does not undo my progress.</source>
        <translation>Garder ma date d&apos;arrêt&#xa0;: un écart n&apos;efface pas mes progrès.</translation>
    </message>
    <message>
        <source>Start a new attempt now.</source>
        <translation>Commencer une nouvelle tentative maintenant.</translation>
    </message>
    <message>
        <source>Breathe in...</source>
        <translation>Inspirez...</translation>
    </message>
    <message>
        <source>Breathe out...</source>
        <translation>Expirez...</translation>
    </message>
    <message>
        <source>Did the craving pass?</source>
        <translation>L&apos;envie est-elle passée&#xa0;?</translation>
    </message>
    <message>
        <source>Mean intensity per week.</source>
        <translation>Intensité moyenne par semaine.</translation>
    </message>
    <message>
        <source>%1 week without cravings.</source>
        <translation>%1 semaine sans envie.</translation>
    </message>
    <message>
        <source>%1 weeks without cravings.</source>
        <translation>%1 semaines sans envie.</translation>
    </message>
    <message>
        <source>Week %1: no cravings.</source>
        <translation>Semaine %1&#xa0;: aucune envie.</translation>
    </message>
    <message>
        <source>Week %1: mean intensity %2.</source>
        <translation>Semaine %1&#xa0;: intensité moyenne %2.</translation>
    </message>
    <message>
        <source>The slip could not be logged: %1 Nothing was changed.</source>
        <translation>L&apos;écart n&apos;a pas pu être noté&#xa0;: %1 Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>A new attempt must begin after the current one, which begins on %1. Nothing was changed.</source>
        <translation>Une nouvelle tentative doit commencer après l&apos;actuelle, qui commence le %1. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The current attempt cannot be ended, because its figures cannot be calculated. Please correct the quit data. Nothing was changed.</source>
        <translation>La tentative actuelle ne peut pas être terminée, car ses chiffres ne peuvent pas être calculés. Corrigez les données d&apos;arrêt. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The slip could not be logged whole: %1. Larkwell completes or undoes it when it next starts.</source>
        <translation>L&apos;écart n&apos;a pas pu être noté entièrement&#xa0;: %1. Larkwell l&apos;achève ou l&apos;annule à son prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>data</name>
    <message>
        <source>A line of this text is longer than 1,048,576 characters, more than Larkwell can read back, so it has not been saved. Break it into shorter lines and try again.</source>
        <translation>Une ligne de ce texte dépasse 1&#xa0;048&#xa0;576 caractères, plus que Larkwell ne sait relire&#xa0;: le texte n&apos;a donc pas été enregistré. Coupez-la en lignes plus courtes et réessayez.</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Entering information is as easy as 1-2-3!</source>
        <translation>Saisir vos informations est simple comme 1-2-3&#xa0;!</translation>
    </message>
    <message>
        <source>1. Simply select a row. For new info, select a row without a name. To change info, select a name.</source>
        <translation>1. Sélectionnez une ligne. Pour de nouvelles informations, une ligne sans nom&#xa0;; pour les modifier, un nom.</translation>
    </message>
    <message>
        <source>2. At step 2 below, enter the information for the row or change the info. If the info you want to enter is not in the drop down list, simply highlight the area and use your keyboard to enter the information. Be sure to keep the same date and time formats. If you quit smoking on April 2nd, 1956, then simply enter &apos;04/02/1956&apos;. If you quit at 8:30am then enter 08:30:00. For 8:30pm you would enter 20:30:00.</source>
        <translation>2. À l&apos;étape 2 ci-dessous, saisissez ou modifiez les informations de la ligne. Si la valeur voulue n&apos;est pas dans la liste, sélectionnez le champ et tapez-la au clavier. Gardez le même format de date et d&apos;heure&#xa0;: si vous avez arrêté le 2 avril 1956, tapez «&#xa0;02/04/1956&#xa0;». Pour 8&#xa0;h&#xa0;30 du matin, tapez 08:30:00&#xa0;; pour 20&#xa0;h&#xa0;30, 20:30:00.</translation>
    </message>
    <message>
        <source>3. When done, click accept to save the info or cancel to discard. Deleting a persons name removes them from the list.</source>
        <translation>3. Ensuite, cliquez sur Valider pour enregistrer ou sur Annuler pour abandonner. Effacer le nom d&apos;une personne la retire de la liste.</translation>
    </message>
    <message>
        <source>If you enter a future quit date, the program will count time the time until you do quit, displaying the number of cigarettes yet to smoke and how much money it will cost you.</source>
        <translation>Si vous saisissez une date d&apos;arrêt future, le programme compte le temps jusqu&apos;à l&apos;arrêt et affiche le nombre de cigarettes qu&apos;il reste à fumer et ce qu&apos;elles vous coûteront.</translation>
    </message>
    <message>
        <source>Currency - The currency symbol allows you to mix currency for different people you may have entered.</source>
        <translation>Devise – Le symbole monétaire permet à chaque personne saisie d&apos;avoir sa propre devise.</translation>
    </message>
    <message>
        <source>If you leave out the name, the information will not be saved or displayed!</source>
        <translation>Sans nom, les informations ne seront ni enregistrées ni affichées&#xa0;!</translation>
    </message>
    <message>
        <source>LARKWELL - Help on Entering Information</source>
        <translation>LARKWELL - Aide à la saisie</translation>
    </message>
    <message>
        <source>The quit data could not be saved, because %1 cannot be read. Check that file and try again.</source>
        <translation>Les données d&apos;arrêt n&apos;ont pas pu être enregistrées, car %1 est illisible. Vérifiez ce fichier et réessayez.</translation>
    </message>
    <message>
        <source>The quit data could not be saved, because %1 could not be read when Larkwell started, and saving now would overwrite the people in it. Close Larkwell, check that file, and start Larkwell again.</source>
        <translation>Les données d&apos;arrêt n&apos;ont pas pu être enregistrées, car %1 était illisible au démarrage de Larkwell, et enregistrer maintenant écraserait les personnes qu&apos;il contient. Fermez Larkwell, vérifiez ce fichier et relancez Larkwell.</translation>
    </message>
    <message>
        <source>The quit data could not be saved whole: %1. Larkwell completes or undoes the change when it next starts. Check that %2 can be written.</source>
        <translation>Les données d&apos;arrêt n&apos;ont pas pu être enregistrées entièrement&#xa0;: %1. Larkwell achève ou annule la modification à son prochain démarrage. Vérifiez que %2 est accessible en écriture.</translation>
    </message>
    <message>
        <source>You must enter at least one name to calculate. Otherwise, there&apos;s nothing to do. Exit program?</source>
        <translation>Saisissez au moins un nom pour que le calcul se fasse. Sinon, il n&apos;y a rien à faire. Quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>The quit data could not be saved. Check that the data folder can be written and try again.</source>
        <translation>Les données d&apos;arrêt n&apos;ont pas pu être enregistrées. Vérifiez que le dossier de données est accessible en écriture et réessayez.</translation>
    </message>
    <message>
        <source>Did the price change today?</source>
        <translation>Le prix a-t-il changé aujourd&apos;hui&#xa0;?</translation>
    </message>
    <message>
        <source>Yes, from today on</source>
        <translation>Oui, à partir d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>No, correct it since the quit</source>
        <translation>Non, le corriger depuis l&apos;arrêt</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Larkwell is written by people who quit smoking, for people who quit smoking. It is free: copy it and give it to anyone it may help.</source>
        <translation>Larkwell est écrit par des ex-fumeurs, pour des ex-fumeurs. Il est gratuit&#xa0;: copiez-le et donnez-le à qui il peut aider.</translation>
    </message>
    <message>
        <source>Every figure here is an estimate, made to encourage you. None of it is medical advice: for help with quitting or with your health, ask a doctor or a pharmacist.</source>
        <translation>Ces chiffres sont des estimations, pour vous encourager, pas un avis médical. Pour arrêter ou pour votre santé, voyez un médecin ou un pharmacien.</translation>
    </message>
    <message>
        <source>Note: This version is old. A newer one may be available from where you got this copy.</source>
        <translation>Remarque&#xa0;: cette version est ancienne. Une version plus récente est peut-être disponible là où vous avez obtenu celle-ci.</translation>
    </message>
    <message>
        <source>Note: This version is old. Free updates can be obtained at %1</source>
        <translation>Remarque&#xa0;: cette version est ancienne. Des mises à jour gratuites sont disponibles sur %1</translation>
    </message>
    <message>
        <source>If you would like to help translate this program into your native language, please contact the author for details.</source>
        <translation>Si vous souhaitez aider à traduire ce programme dans votre langue, contactez l&apos;auteur.</translation>
    </message>
    <message>
        <source>Original version created March 22nd, 1998.</source>
        <translation>Version originale créée le 22 mars 1998.</translation>
    </message>
    <message>
        <source>Created one day when I was having a nasty nicotine fit and needed to keep my fingers busy doing something else.</source>
        <translation>Créé un jour où j&apos;avais une terrible envie de nicotine et où il me fallait occuper mes doigts à autre chose.</translation>
    </message>
    <message>
        <source>This is Larkwell %1, written in C++ with the Qt toolkit.</source>
        <translation>Ceci est Larkwell %1, écrit en C++ avec la bibliothèque Qt.</translation>
    </message>
    <message>
        <source>Current version updated on %1</source>
        <translation>Version actuelle mise à jour le %1</translation>
    </message>
    <message>
        <source>Find the Usenet Newsgroup alt.support.stop-smoking (as3) or its website at<byte value="xd"/>  https://groups.google.com/g/alt.support.stop-smoking<byte value="xd"/><byte value="xd"/>American Cancer Society   - https://www.cancer.org<byte value="xd"/>  1-800-ACS-2345 (1-800-227-2345)<byte value="xd"/><byte value="xd"/>American Lung Association - https://www.lung.org<byte value="xd"/>  1-800-LUNGUSA (1-800-586-4872)<byte value="xd"/><byte value="xd"/>American Heart Association - https://www.heart.org<byte value="xd"/><byte value="xd"/>Centers for Disease Control - https://www.cdc.gov/tobacco<byte value="xd"/><byte value="xd"/></source>
        <translation>Le groupe de discussion Usenet alt.support.stop-smoking (as3), en anglais, et son site&#xa0;:<byte value="xd"/>  https://groups.google.com/g/alt.support.stop-smoking<byte value="xd"/><byte value="xd"/>American Cancer Society   - https://www.cancer.org<byte value="xd"/><byte value="xd"/>American Lung Association - https://www.lung.org<byte value="xd"/><byte value="xd"/>American Heart Association - https://www.heart.org<byte value="xd"/><byte value="xd"/>Centers for Disease Control - https://www.cdc.gov/tobacco<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Support and References</source>
        <translation>Aide et références</translation>
    </message>
    <message>
        <source>Select an information subject at the above left.</source>
        <translation>Choisissez un sujet en haut à gauche.</translation>
    </message>
    <message>
        <source>Presented by Larkwell</source>
        <translation>Présenté par Larkwell</translation>
    </message>
    <message>
        <source>The information has been copied to the clipboard.<byte value="xd"/>Go to your favorite word processor and press Edit then Paste.</source>
        <translation>Les informations ont été copiées dans le presse-papiers.<byte value="xd"/>Ouvrez votre traitement de texte et choisissez Édition puis Coller.</translation>
    </message>
    <message>
        <source>A future update to this program will take you directly to the web site.<byte value="xd"/><byte value="xd"/>The web address...<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>...has been copied to the clipboard.<byte value="xd"/><byte value="xd"/>Simply go to your browser&apos;s location field and paste in this address.</source>
        <translation>Une prochaine version de ce programme vous mènera directement au site web.<byte value="xd"/><byte value="xd"/>L&apos;adresse web...<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>...a été copiée dans le presse-papiers.<byte value="xd"/><byte value="xd"/>Collez-la simplement dans la barre d&apos;adresse de votre navigateur.</translation>
    </message>
</context>
<context>
    <name>journal</name>
    <message>
        <source>%1&apos;s Journal</source>
        <translation>Journal&#xa0;: %1</translation>
    </message>
    <message>
        <source>I quit %1 ago.</source>
        <translation>J&apos;ai arrêté il y a %1.</translation>
    </message>
    <message>
        <source>There was a problem trying to open the diary using WordPad or Write. Please make sure this program exists on your computer and that the journal, %1 also exists.</source>
        <translation>Le journal n&apos;a pas pu être ouvert avec WordPad ou Write. Vérifiez que ce programme est présent sur votre ordinateur et que le journal %1 existe.</translation>
    </message>
    <message>
        <source>There was an error while trying to find the programs WordPad or Write.<byte value="xd"/><byte value="xd"/>To modify the Journal, use a word processor to edit the file %1</source>
        <translation>Les programmes WordPad et Write sont introuvables.<byte value="xd"/><byte value="xd"/>Pour modifier le journal, ouvrez le fichier %1 dans un traitement de texte.</translation>
    </message>
    <message>
        <source>The journal could not be created. Check that the file %1 can be written in the data folder, then try again.</source>
        <translation>Le journal n&apos;a pas pu être créé. Vérifiez que le fichier %1 peut être écrit dans le dossier de données, puis réessayez.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the journal for %1?</source>
        <translation>Voulez-vous vraiment supprimer le journal de %1&#xa0;?</translation>
    </message>
    <message>
        <source>The contents of %1&apos;s Journal has been erased.</source>
        <translation>Le contenu du journal de %1 a été effacé.</translation>
    </message>
    <message>
        <source>The journal could not be saved. Check that the file %1 can be written, then click Add to Journal again.</source>
        <translation>Le journal n&apos;a pas pu être enregistré. Vérifiez que le fichier %1 peut être écrit, puis cliquez à nouveau sur Ajouter au journal.</translation>
    </message>
    <message>
        <source>The journal could not be erased. Check that the file %1 can be written, then try again.</source>
        <translation>Le journal n&apos;a pas pu être effacé. Vérifiez que le fichier %1 peut être écrit, puis réessayez.</translation>
    </message>
    <message>
        <source>Please select a person above for the journal entry.</source>
        <translation>Sélectionnez d&apos;abord une personne en haut pour l&apos;entrée du journal.</translation>
    </message>
    <message>
        <source>There is nothing to add!</source>
        <translation>Il n&apos;y a rien à ajouter&#xa0;!</translation>
    </message>
    <message>
        <source>Journal has been updated</source>
        <translation>Le journal a été mis à jour</translation>
    </message>
    <message>
        <source>Journal Update</source>
        <translation>Mise à jour du journal</translation>
    </message>
    <message>
        <source>To modify and delete items from the Journal this program brings up the program Write or WordPad. You can then make any changes you desire. Be sure to save your changes (as plain text) when done.<byte value="xd"/><byte value="xd"/>Proceed?</source>
        <translation>Pour modifier ou supprimer des entrées, ce programme ouvre le journal dans Write ou WordPad. Vous pourrez y faire toutes les modifications voulues. N&apos;oubliez pas d&apos;enregistrer vos changements (en texte brut) à la fin.<byte value="xd"/><byte value="xd"/>Continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Modifying Journal Entries</source>
        <translation>Modifier les entrées du journal</translation>
    </message>
    <message>
        <source>Deleting Journal!</source>
        <translation>Suppression du journal&#xa0;!</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::AboutWindow</name>
    <message>
        <source>About Larkwell</source>
        <translation>À propos de Larkwell</translation>
    </message>
    <message>
        <source>Return to Larkwell</source>
        <translation>Retour à Larkwell</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::AutomaticBackups</name>
    <message>
        <source>the program&apos;s part that writes it, %1, is missing</source>
        <translation>la partie du programme qui l&apos;écrit, %1, est absente</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>impossible de lancer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <translation>%1 s&apos;est arrêté brutalement</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2</source>
        <translation>%1 s&apos;est terminé avec le code de sortie %2</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::BackupWindow</name>
    <message>
        <source>Larkwell - Backup &amp; Export</source>
        <translation>Larkwell - Sauvegarde et export</translation>
    </message>
    <message>
        <source>Back up and restore</source>
        <translation>Sauvegarder et restaurer</translation>
    </message>
    <message>
        <source>&amp;Back Up Now...</source>
        <translation>&amp;Sauvegarder...</translation>
    </message>
    <message>
        <source>&amp;Restore From File...</source>
        <translation>&amp;Restaurer un fichier...</translation>
    </message>
    <message>
        <source>&amp;Import JSON...</source>
        <translation>&amp;Importer du JSON...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&amp;JSON...</source>
        <translation>&amp;JSON...</translation>
    </message>
    <message>
        <source>&amp;CSV (spreadsheet)...</source>
        <translation>&amp;CSV (tableur)...</translation>
    </message>
    <message>
        <source>&amp;Text (journals)...</source>
        <translation>&amp;Texte (journaux)...</translation>
    </message>
    <message>
        <source>Automatic backups (one a day)</source>
        <translation>Sauvegardes automatiques (une par jour)</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Sauvegardes automatiques</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Restore &amp;Selected</source>
        <translation>Restaurer la sé&amp;lection</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Import a JSON export</source>
        <translation>Importer un export JSON</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Before a restore</source>
        <translation>Avant une restauration</translation>
    </message>
    <message>
        <source>Back up all data to</source>
        <translation>Sauvegarder toutes les données dans</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sauvegarde...</translation>
    </message>
    <message>
        <source>Backed up and checked.</source>
        <translation>Sauvegardé et vérifié.</translation>
    </message>
    <message>
        <source>The backup was written to %1 and checked.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>La sauvegarde a été écrite dans %1 et vérifiée.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Restauration...</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>Restauré.</translation>
    </message>
    <message>
        <source>The backup was restored. Your files as they were before are kept in %1.</source>
        <translation>La sauvegarde a été restaurée. Vos fichiers tels qu&apos;ils étaient avant sont conservés dans %1.</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exporter vers</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exporté dans %1.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ChartPage</name>
    <message>
        <source>Table of the chart %1</source>
        <translation>Tableau du graphique %1</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ChartTableModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ClipboardSettingsWindow</name>
    <message>
        <source>Changing Clipboard</source>
        <translation>Modifier le presse-papiers</translation>
    </message>
    <message>
        <source>Click any of the below to add them to the clipboard settings.</source>
        <translation>Cliquez sur un élément pour l&apos;ajouter au texte.</translation>
    </message>
    <message>
        <source>Adds the %1 to the clipboard text</source>
        <translation>Ajoute «&#xa0;%1&#xa0;» au texte du presse-papiers</translation>
    </message>
    <message>
        <source>Enter text for clipboard here...</source>
        <translation>Saisissez ici le texte du presse-papiers...</translation>
    </message>
    <message>
        <source>The clipboard now looks like this.</source>
        <translation>Voici le presse-papiers maintenant.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Cancel / Exit</source>
        <translation>Annuler / Quitter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Default Settings #1</source>
        <translation>Par défaut n°&#xa0;1</translation>
    </message>
    <message>
        <source>Default Settings #2</source>
        <translation>Par défaut n°&#xa0;2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ConflictMerger</name>
    <message>
        <source>The conflict copy %1 cannot be read (%2); it was left in place and nothing of it was merged.</source>
        <translation>La copie de conflit %1 est illisible (%2)&#xa0;; elle reste en place et rien n&apos;en a été fusionné.</translation>
    </message>
    <message>
        <source>the computer &apos;%1&apos;</source>
        <translation>l&apos;ordinateur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the other computer (%1)</source>
        <translation>l&apos;autre ordinateur (%1)</translation>
    </message>
    <message>
        <source>The conflict copy %1 from %2 held nothing new; it was removed.</source>
        <translation>La copie de conflit %1 de %2 ne contenait rien de nouveau&#xa0;; elle a été supprimée.</translation>
    </message>
    <message>
        <source>1 journal entry from %1 was added to %2.</source>
        <translation>1 entrée du journal de %1 a été ajoutée à %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n journal entries from %1 were added to %2.</source>
        <translation>
            <numerusform>%n entrée du journal de %1 a été ajoutée à %2.</numerusform>
            <numerusform>%n entrées du journal de %1 ont été ajoutées à %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 craving from %1 was added to %2.</source>
        <translation>1 envie de %1 a été ajoutée à %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n cravings from %1 were added to %2.</source>
        <translation>
            <numerusform>%n envie de %1 a été ajoutée à %2.</numerusform>
            <numerusform>%n envies de %1 ont été ajoutées à %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quit attempt from %1 was added to %2.</source>
        <translation>1 tentative d&apos;arrêt de %1 a été ajoutée à %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n quit attempts from %1 were added to %2.</source>
        <translation>
            <numerusform>%n tentative d&apos;arrêt de %1 a été ajoutée à %2.</numerusform>
            <numerusform>%n tentatives d&apos;arrêt de %1 ont été ajoutées à %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 earlier price from %1 was added to %2.</source>
        <translation>1 ancien prix de %1 a été ajouté à %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier prices from %1 were added to %2.</source>
        <translation>
            <numerusform>%n ancien prix de %1 a été ajouté à %2.</numerusform>
            <numerusform>%n anciens prix de %1 ont été ajoutés à %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The conflict copies could not be merged: %1</source>
        <translation>Les copies de conflit n&apos;ont pas pu être fusionnées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::CravingsChart</name>
    <message>
        <source>Cravings per day</source>
        <translation>Envies par jour</translation>
    </message>
    <message>
        <source>, the last %1 days</source>
        <translation>, les %1 derniers jours</translation>
    </message>
    <message>
        <source>The attempt has not begun.</source>
        <translation>La tentative n&apos;a pas commencé.</translation>
    </message>
    <message>
        <source>Cravings</source>
        <translation>Envies</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Écarts</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::CravingsWindow</name>
    <message>
        <source>&amp;Waking up</source>
        <translation>Au &amp;réveil</translation>
    </message>
    <message>
        <source>&amp;Coffee or tea</source>
        <translation>&amp;Café ou thé</translation>
    </message>
    <message>
        <source>After a &amp;meal</source>
        <translation>Après &amp;un repas</translation>
    </message>
    <message>
        <source>&amp;Alcohol</source>
        <translation>A&amp;lcool</translation>
    </message>
    <message>
        <source>&amp;Stress</source>
        <translation>&amp;Stress</translation>
    </message>
    <message>
        <source>&amp;Boredom</source>
        <translation>&amp;Ennui</translation>
    </message>
    <message>
        <source>&amp;Driving</source>
        <translation>Au &amp;volant</translation>
    </message>
    <message>
        <source>With smo&amp;kers</source>
        <translation>Avec des &amp;fumeurs</translation>
    </message>
    <message>
        <source>&amp;Phone or screen</source>
        <translation>&amp;Téléphone ou écran</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Autre</translation>
    </message>
    <message>
        <source>   intensity %1   </source>
        <translation>   intensité %1   </translation>
    </message>
    <message>
        <source>   (slip, a new attempt began)</source>
        <translation>   (écart, nouvelle tentative)</translation>
    </message>
    <message>
        <source>   (slip)</source>
        <translation>   (écart)</translation>
    </message>
    <message>
        <source>Since %1 (this attempt)</source>
        <translation>Depuis le %1 (cette tentative)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>:
    %1, %2 cigarettes not smoked, %3 saved</source>
        <translation>&#xa0;:
    %1, %2 cigarettes non fumées, %3 économisés</translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation>moins d&apos;une minute</translation>
    </message>
    <message>
        <source>%1&apos;s Cravings &amp; Slips</source>
        <translation>Envies et écarts&#xa0;: %1</translation>
    </message>
    <message>
        <source>Log a craving: its intensity, what set it off, Enter</source>
        <translation>Noter une envie&#xa0;: son intensité, son déclencheur, Entrée</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensité&#xa0;:</translation>
    </message>
    <message>
        <source>(1 mild to 5 very strong)</source>
        <translation>(1 légère à 5 très forte)</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Déclencheur&#xa0;:</translation>
    </message>
    <message>
        <source>Tri&amp;gger details:</source>
        <translation>&amp;Détails du déclencheur&#xa0;:</translation>
    </message>
    <message>
        <source>Trigger details</source>
        <translation>Détails du déclencheur</translation>
    </message>
    <message>
        <source>Not&amp;e:</source>
        <translation>Remar&amp;que&#xa0;:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>&amp;I smoked (a slip)</source>
        <translation>&amp;J&apos;ai fumé (un écart)</translation>
    </message>
    <message>
        <source>&amp;Log craving</source>
        <translation>&amp;Noter l&apos;envie</translation>
    </message>
    <message>
        <source>&amp;Ride it out</source>
        <translation>Tenir &amp;bon</translation>
    </message>
    <message>
        <source>A craving usually passes within a few minutes: breathe with the circle for three of them.</source>
        <translation>Une envie passe en général en quelques minutes&#xa0;: respirez avec le cercle pendant trois d&apos;entre elles.</translation>
    </message>
    <message>
        <source>Breathing guide</source>
        <translation>Guide de respiration</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Interrompre</translation>
    </message>
    <message>
        <source>&amp;Yes, it passed</source>
        <translation>&amp;Oui, elle est passée</translation>
    </message>
    <message>
        <source>&amp;Not yet</source>
        <translation>&amp;Pas encore</translation>
    </message>
    <message>
        <source>Cravings, newest first</source>
        <translation>Envies, les plus récentes d&apos;abord</translation>
    </message>
    <message>
        <source>Cravings per day</source>
        <translation>Envies par jour</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Tentatives</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This attempt</source>
        <translation>Cette tentative</translation>
    </message>
    <message>
        <source>Choose how strong the craving is: 1 to 5.</source>
        <translation>Choisissez la force de l&apos;envie&#xa0;: de 1 à 5.</translation>
    </message>
    <message>
        <source>Choose what set the craving off.</source>
        <translation>Choisissez ce qui a déclenché l&apos;envie.</translation>
    </message>
    <message>
        <source>Logged at %1. A new attempt begins now.</source>
        <translation>Noté à %1. Une nouvelle tentative commence maintenant.</translation>
    </message>
    <message>
        <source>Logged at %1.</source>
        <translation>Noté à %1.</translation>
    </message>
    <message>
        <source>Ride it out: breathe with the circle</source>
        <translation>Tenir bon&#xa0;: respirez avec le cercle</translation>
    </message>
    <message>
        <source>Intensity, 1 mild to 5 very strong</source>
        <translation>Intensité, de 1 légère à 5 très forte</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Ride it out: %1. Breathe with the circle.</source>
        <translation>Tenir bon&#xa0;: %1. Respirez avec le cercle.</translation>
    </message>
    <message>
        <source>The ride is over.</source>
        <translation>Vous avez tenu bon, c&apos;est fini.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) left.</source>
        <translation>
            <numerusform>Encore %n minute.</numerusform>
            <numerusform>Encore %n minutes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ride it out stopped.</source>
        <translation>Tenir bon arrêté.</translation>
    </message>
    <message>
        <source>The cravings were changed outside this window (by the sync or another program); the lists show them as they are now. What you entered here is kept.</source>
        <translation>Les envies ont été modifiées hors de cette fenêtre (par la synchronisation ou un autre programme)&#xa0;; les listes les montrent telles qu&apos;elles sont maintenant. Ce que vous avez saisi ici est conservé.</translation>
    </message>
    <message>
        <source>To log the craving with your answer, choose how strong it was, 1 to 5, and what set it off, then press Enter.</source>
        <translation>Pour noter l’envie avec votre réponse, choisissez son intensité, de 1 à 5, et ce qui l’a déclenchée, puis appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 sélectionné.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::DBusNotifications</name>
    <message>
        <source>Show Milestones</source>
        <translation>Afficher les étapes</translation>
    </message>
    <message>
        <source>Show Larkwell</source>
        <translation>Afficher Larkwell</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::EntryWindow</name>
    <message>
        <source>LARKWELL - Entering Your Quit Date</source>
        <translation>LARKWELL - Saisie de votre date d&apos;arrêt</translation>
    </message>
    <message>
        <source>Enter quit dates (past, present or future). You MUST enter a name!</source>
        <translation>Dates d&apos;arrêt passées, présentes ou futures. Le nom est OBLIGATOIRE&#xa0;!</translation>
    </message>
    <message>
        <source>As easy as 1-2-3!</source>
        <translation>Simple comme 1-2-3&#xa0;!</translation>
    </message>
    <message>
        <source>Select a row here --&gt;</source>
        <translation>Choisissez une ligne ici --&gt;</translation>
    </message>
    <message>
        <source>...to put the new info here...</source>
        <translation>...pour saisir les données ici...</translation>
    </message>
    <message>
        <source>...when done click here! --&gt;</source>
        <translation>...puis cliquez ici&#xa0;! --&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date Quit</source>
        <translation>Date d&apos;arrêt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Cigs per day</source>
        <translation>Cig. par jour</translation>
    </message>
    <message>
        <source>Cost per pack</source>
        <translation>Prix du paquet</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Delete Person Above</source>
        <translation>Supprimer la personne</translation>
    </message>
    <message>
        <source>Price history…</source>
        <translation>Historique des prix…</translation>
    </message>
    <message>
        <source>Lists and changes the earlier costs per pack of the selected person</source>
        <translation>Affiche et modifie les anciens prix du paquet de la personne choisie</translation>
    </message>
    <message>
        <source>The date format is mm/dd/yyyy. Example: April 5th, 1998, would be 04/05/1998.</source>
        <translation>Format de date&#xa0;: jj/mm/aaaa. Exemple&#xa0;: le 5 avril 1998 s&apos;écrit 05/04/1998.</translation>
    </message>
    <message>
        <source>The time format is hh:mm:ss. Example: 8:30am is 08:30:00. 8:30pm is 20:30:00.</source>
        <translation>Format d&apos;heure&#xa0;: hh:mm:ss. Exemple&#xa0;: 8 h 30 = 08:30:00, 20 h 30 = 20:30:00.</translation>
    </message>
    <message>
        <source>If you enter a different date format this program may not be accurate.</source>
        <translation>Avec un autre format de date, les calculs risquent d&apos;être faux.</translation>
    </message>
    <message>
        <source>Row %1, free</source>
        <translation>Ligne %1, libre</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Ligne %1, %2</translation>
    </message>
    <message>
        <source>While this window was open, the quit data of %1 was changed in the data files by another computer or program, and here as well. The data files keep that other version; the one you entered was kept as %2, so that nothing is lost.</source>
        <translation>Pendant que cette fenêtre était ouverte, les données d&apos;arrêt de %1 ont été modifiées dans les fichiers de données par un autre ordinateur ou programme, et ici aussi. Les fichiers de données gardent cette autre version&#xa0;; la vôtre a été conservée sous %2, pour que rien ne soit perdu.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::FileDialogs</name>
    <message>
        <source>Look in</source>
        <translation>Regarder dans</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Type de fichiers</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::GroupChartPage</name>
    <message>
        <source>&amp;Span:</source>
        <translation>Péri&amp;ode&#xa0;:</translation>
    </message>
    <message>
        <source>Since the first quit</source>
        <translation>Depuis le premier arrêt</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>L&apos;année écoulée</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Le mois écoulé</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::HeadlinePanel</name>
    <message>
        <source>Your progress</source>
        <translation>Votre progression</translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation>Argent économisé</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Cigarettes non fumées</translation>
    </message>
    <message>
        <source>Time / Life Saved</source>
        <translation>Temps / vie gagnés</translation>
    </message>
    <message>
        <source>Next milestone</source>
        <translation>Prochaine étape</translation>
    </message>
    <message>
        <source>%1 quits in:</source>
        <translation>%1 arrête dans&#xa0;:</translation>
    </message>
    <message>
        <source>Still to spend before the quit</source>
        <translation>Reste à dépenser avant l&apos;arrêt</translation>
    </message>
    <message>
        <source>Still to smoke before the quit</source>
        <translation>Reste à fumer avant l&apos;arrêt</translation>
    </message>
    <message>
        <source>%1 has not smoked for:</source>
        <translation>%1 ne fume plus depuis&#xa0;:</translation>
    </message>
    <message>
        <source>on %1, in %2</source>
        <translation>le %1, dans %2</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::InformationWindow</name>
    <message>
        <source>If you like this program, be sure you have the most current version by checking the website below.  Free downloads are available at</source>
        <translation>Si ce programme vous plaît, vérifiez que vous avez la dernière version sur le site ci-dessous. Téléchargement gratuit sur</translation>
    </message>
    <message>
        <source>Qutting 101 - Information - Larkwell</source>
        <translation>Arrêter&#xa0;: l&apos;essentiel - Informations - Larkwell</translation>
    </message>
    <message>
        <source>The number of Americans who have died of smoking related causes since you started this program.</source>
        <translation>Le nombre d&apos;Américains morts de causes liées au tabac depuis le lancement de ce programme.</translation>
    </message>
    <message>
        <source>599 Ingredients Found in Cigarettes</source>
        <translation>599 ingrédients des cigarettes</translation>
    </message>
    <message>
        <source>Some Health Benefits From Quitting</source>
        <translation>Quelques bienfaits de l&apos;arrêt</translation>
    </message>
    <message>
        <source>Low-tar cigarettes are safer?</source>
        <translation>Les cigarettes légères, moins nocives&#xa0;?</translation>
    </message>
    <message>
        <source>Some famous dead smokers and chewers</source>
        <translation>Fumeurs et chiqueurs célèbres disparus</translation>
    </message>
    <message>
        <source>Cigarette Smoking-Related Mortality</source>
        <translation>Mortalité liée au tabac</translation>
    </message>
    <message>
        <source>Copy Above Info to Clipboard</source>
        <translation>Copier ces informations</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Copies this web address to the clipboard</source>
        <translation>Copie cette adresse web dans le presse-papiers</translation>
    </message>
    <message>
        <source>Closes the information window</source>
        <translation>Ferme la fenêtre d&apos;informations</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::JournalWindow</name>
    <message>
        <source>New Journal Entry</source>
        <translation>Nouvelle entrée</translation>
    </message>
    <message>
        <source>View Journal</source>
        <translation>Voir le journal</translation>
    </message>
    <message>
        <source>Edit / Delete Entry</source>
        <translation>Modifier / effacer</translation>
    </message>
    <message>
        <source>Delete Journal</source>
        <translation>Vider le journal</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Click here to insert </source>
        <translation>Cliquez ici pour insérer </translation>
    </message>
    <message>
        <source>Add to Journal</source>
        <translation>Ajouter au journal</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Click the date to view entry</source>
        <translation>Cliquez sur la date pour voir l&apos;entrée</translation>
    </message>
    <message>
        <source>Dates of the entries</source>
        <translation>Dates des entrées</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>Entrée du journal</translation>
    </message>
    <message>
        <source>New journal entry</source>
        <translation>Nouvelle entrée du journal</translation>
    </message>
    <message>
        <source>Opens the journal file in the text editor</source>
        <translation>Ouvre le fichier du journal dans l&apos;éditeur de texte</translation>
    </message>
    <message>
        <source>Closes the journal</source>
        <translation>Ferme le journal</translation>
    </message>
    <message>
        <source>Inserts the sentence beside it into the entry</source>
        <translation>Insère la phrase d&apos;à côté dans l&apos;entrée</translation>
    </message>
    <message>
        <source>Inserts this sentence into the entry</source>
        <translation>Insère cette phrase dans l&apos;entrée</translation>
    </message>
    <message>
        <source>Drops the new entry</source>
        <translation>Abandonne la nouvelle entrée</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::LabelGrid</name>
    <message>
        <source>Row %1, free</source>
        <translation>Ligne %1, libre</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation type="vanished">%1, sélectionné</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::LineLimitedEdit</name>
    <message>
        <source>The paste was not added: a line can hold at most %1 characters</source>
        <translation>Le collage n&apos;a pas été ajouté&#xa0;: une ligne peut contenir au plus %1 caractères</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::MainWindow</name>
    <message>
        <source>Change Quit Data</source>
        <translation>Modifier les données d&apos;arrêt</translation>
    </message>
    <message>
        <source>Add, change or delete the people and their quit data</source>
        <translation>Ajouter, modifier ou supprimer des personnes et leurs données d&apos;arrêt</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Copies the selected person&apos;s clipboard text</source>
        <translation>Copie le texte de presse-papiers de la personne choisie</translation>
    </message>
    <message>
        <source>Copy Group Clipboard</source>
        <translation>Copier le groupe</translation>
    </message>
    <message>
        <source>Copies the clipboard text of every person, one after another</source>
        <translation>Copie le texte de presse-papiers de chaque personne, l&apos;un après l&apos;autre</translation>
    </message>
    <message>
        <source>Change Clipboard</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Edit the clipboard text of the selected person</source>
        <translation>Modifier le texte de presse-papiers de la personne choisie</translation>
    </message>
    <message>
        <source>Shows the figures with more or fewer decimal places</source>
        <translation>Affiche les chiffres avec plus ou moins de décimales</translation>
    </message>
    <message>
        <source>Click Here For Your Personal Milestones!</source>
        <translation>Cliquez ici pour vos étapes&#xa0;!</translation>
    </message>
    <message>
        <source>Milestones, target calculators and reports for the selected person</source>
        <translation>Étapes, calculs d&apos;objectifs et bilans de la personne choisie</translation>
    </message>
    <message>
        <source>Change Background Color</source>
        <translation>Changer la couleur de fond</translation>
    </message>
    <message>
        <source>Why no cloud background?</source>
        <translation>Pas de fond nuageux&#xa0;?</translation>
    </message>
    <message>
        <source>Quitting 101 (Info)</source>
        <translation>L&apos;essentiel (Info)</translation>
    </message>
    <message>
        <source>Facts about smoking and quitting</source>
        <translation>Faits sur le tabac et l&apos;arrêt</translation>
    </message>
    <message>
        <source>Time / Life Saved</source>
        <translation>Temps / vie gagnés</translation>
    </message>
    <message>
        <source>How much time of life the selected person has saved</source>
        <translation>Combien de temps de vie la personne choisie a gagné</translation>
    </message>
    <message>
        <source>Progress Charts</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Charts of the selected person&apos;s progress and the group totals</source>
        <translation>Graphiques de la progression de la personne choisie et des totaux du groupe</translation>
    </message>
    <message>
        <source>Cravings &amp; Slips</source>
        <translation>Envies et écarts</translation>
    </message>
    <message>
        <source>Log a craving or a slip of the selected person, or ride a craving out</source>
        <translation>Noter une envie ou un écart de la personne choisie, ou tenir bon face à une envie</translation>
    </message>
    <message>
        <source>Backup &amp; Export</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Back up, restore or export the program&apos;s files</source>
        <translation>Sauvegarder, restaurer ou exporter les fichiers du programme</translation>
    </message>
    <message>
        <source>Journal Entry</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>The selected person&apos;s journal</source>
        <translation>Le journal de la personne choisie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Larkwell</source>
        <translation>À propos de Larkwell</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Références</translation>
    </message>
    <message>
        <source>Where the program&apos;s health facts come from</source>
        <translation>D&apos;où viennent les faits de santé du programme</translation>
    </message>
    <message>
        <source>Congratulations on quitting cigarettes!<byte value="xd"/><byte value="xd"/>Are you sure you want to quit the program?</source>
        <translation>Bravo d&apos;avoir arrêté la cigarette&#xa0;!<byte value="xd"/><byte value="xd"/>Voulez-vous vraiment quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>For everyone who quit</source>
        <translation>Pour les ex-fumeurs</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>moins d&apos;une minute</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Unable to calculate</source>
        <translation>Calcul impossible</translation>
    </message>
    <message>
        <source>%1 has not smoked for %2</source>
        <translation>%1 ne fume plus depuis %2</translation>
    </message>
    <message>
        <source>Exit Program?</source>
        <translation>Quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to save background color</source>
        <translation>Impossible d&apos;enregistrer la couleur de fond</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Cigarettes non fumées</translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation>Argent économisé</translation>
    </message>
    <message>
        <source>Has not smoked for:</source>
        <translation>Ne fume plus depuis&#xa0;:</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Group Totals</source>
        <translation>Totaux du groupe</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Quit Date:</source>
        <translation>Date d&apos;arrêt&#xa0;:</translation>
    </message>
    <message>
        <source>Quit Time:</source>
        <translation>Heure d&apos;arrêt&#xa0;:</translation>
    </message>
    <message>
        <source>Cigarettes per day:</source>
        <translation>Cigarettes par jour&#xa0;:</translation>
    </message>
    <message>
        <source>Cost per pack of 20:</source>
        <translation>Prix (20 cig.)&#xa0;:</translation>
    </message>
    <message>
        <source>Quit Information</source>
        <translation>Données d&apos;arrêt</translation>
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
        <translation>Ajouter au calendrier…</translation>
    </message>
    <message>
        <source>Saves the coming milestones as a calendar file</source>
        <translation>Enregistre les prochaines étapes dans un fichier de calendrier</translation>
    </message>
    <message>
        <source>Asks for a target of %1 and tells when it is reached</source>
        <translation>Demande un objectif (%1) et indique quand il sera atteint</translation>
    </message>
    <message>
        <source>Time / Life Saved Per Minute</source>
        <translation>Temps / vie gagnés par minute</translation>
    </message>
    <message>
        <source>&quot;Time / Life Saved&quot; Explained...</source>
        <translation>«&#xa0;Temps / vie gagnés&#xa0;» expliqué...</translation>
    </message>
    <message>
        <source>Old Smoking Stats</source>
        <translation>Bilan du tabagisme</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Add the coming milestones to a calendar</source>
        <translation>Ajouter les prochaines étapes à un calendrier</translation>
    </message>
    <message>
        <source>The coming milestones were saved to %1. Open that file with your calendar program to add them; opening it again later updates them.</source>
        <translation>Les prochaines étapes ont été enregistrées dans %1. Ouvrez ce fichier avec votre agenda pour les ajouter&#xa0;; le rouvrir plus tard les met à jour.</translation>
    </message>
    <message>
        <source>%1 set to %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::NotificationChoiceBox</name>
    <message>
        <source>Every milestone</source>
        <translation>Chaque étape</translation>
    </message>
    <message>
        <source>A notification for each milestone anyone reaches, up to one a minute</source>
        <translation>Une notification pour chaque étape atteinte par quelqu&apos;un, au plus une par minute</translation>
    </message>
    <message>
        <source>Major milestones only</source>
        <translation>Étapes majeures</translation>
    </message>
    <message>
        <source>The first of each unit and every tenfold count (1, 10, 100 ... minutes, hours, days, cigarettes, money saved), and every year</source>
        <translation>La première de chaque unité et chaque décuplement (1, 10, 100... minutes, heures, jours, cigarettes, argent économisé), et chaque année</translation>
    </message>
    <message>
        <source>No milestones</source>
        <translation>Aucune étape</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Aucune notification</translation>
    </message>
    <message>
        <source>Which milestones a desktop notification tells of, for anyone in the table, while the program runs</source>
        <translation>Les étapes annoncées par une notification du bureau, pour chaque personne du tableau, tant que le programme tourne</translation>
    </message>
    <message>
        <source>&amp;Notify me of:</source>
        <translation>M&apos;&amp;avertir pour&#xa0;:</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::PeopleChoiceWindow</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Quit date</source>
        <translation>Date d&apos;arrêt</translation>
    </message>
    <message>
        <source>Quit time</source>
        <translation>Heure d&apos;arrêt</translation>
    </message>
    <message>
        <source>Cigarettes a day</source>
        <translation>Cigarettes par jour</translation>
    </message>
    <message>
        <source>Cost of a pack</source>
        <translation>Prix d&apos;un paquet</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Started smoking</source>
        <translation>Début du tabagisme</translation>
    </message>
    <message>
        <source>Minutes a cigarette</source>
        <translation>Minutes par cigarette</translation>
    </message>
    <message>
        <source>Larkwell - Choose Between Two Versions</source>
        <translation>Larkwell - Choisir entre deux versions</translation>
    </message>
    <message>
        <source>Both computers&apos; versions agree; there is nothing to choose.</source>
        <translation>Les versions des deux ordinateurs concordent&#xa0;; il n&apos;y a rien à choisir.</translation>
    </message>
    <message>
        <source>This computer and %1 both changed the people below while they were apart. Choose which version to keep for each; the fields that differ are in bold. Nothing is changed until you apply.</source>
        <translation>Cet ordinateur et %1 ont tous deux modifié les personnes ci-dessous pendant qu&apos;ils étaient séparés. Choisissez la version à garder pour chacune&#xa0;; les champs qui diffèrent sont en gras. Rien n&apos;est modifié avant que vous appliquiez.</translation>
    </message>
    <message>
        <source>Person %1: %2</source>
        <translation>Personne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (diffère)</translation>
    </message>
    <message>
        <source>%1 on this computer</source>
        <translation>%1 sur cet ordinateur</translation>
    </message>
    <message>
        <source>%1 on the other computer</source>
        <translation>%1 sur l&apos;autre ordinateur</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s</source>
        <translation>Garder celle-ci</translation>
    </message>
    <message>
        <source>Take the other computer&apos;s</source>
        <translation>Prendre l&apos;autre</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s version of person %1</source>
        <translation>Garder la version de cet ordinateur pour la personne %1</translation>
    </message>
    <message>
        <source>Take the other computer&apos;s version of person %1</source>
        <translation>Prendre la version de l&apos;autre ordinateur pour la personne %1</translation>
    </message>
    <message>
        <source>The people both computers changed</source>
        <translation>Les personnes modifiées sur les deux ordinateurs</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The people changed while you chose; nothing was written. The two versions will be shown again.</source>
        <translation>Les personnes ont changé pendant votre choix&#xa0;; rien n&apos;a été écrit. Les deux versions vont être réaffichées.</translation>
    </message>
    <message>
        <source>Your choice could not be written: %1</source>
        <translation>Votre choix n&apos;a pas pu être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>the other computer (%1)</source>
        <translation>l&apos;autre ordinateur (%1)</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::PriceHistoryWindow</name>
    <message>
        <source>  to  </source>
        <translation>  au  </translation>
    </message>
    <message>
        <source>LARKWELL - Price History</source>
        <translation>LARKWELL - Historique des prix</translation>
    </message>
    <message>
        <source>&amp;Periods of %1 (from, until, cost per pack):</source>
        <translation>&amp;Périodes pour %1 (du, au, prix du paquet)&#xa0;:</translation>
    </message>
    <message>
        <source>Until &amp;date</source>
        <translation>Jusqu&apos;à la &amp;date</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Heure</translation>
    </message>
    <message>
        <source>C&amp;ost per pack</source>
        <translation>P&amp;rix du paquet</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Money saved: %1 before the change, %2 after it</source>
        <translation>Argent économisé&#xa0;: %1 avant la modification, %2 après</translation>
    </message>
    <message>
        <source>Money saved: %1</source>
        <translation>Argent économisé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please pick an earlier price in the list: the current cost is changed in the entry window.</source>
        <translation>Choisissez un ancien prix dans la liste&#xa0;: le prix actuel se modifie dans la fenêtre de saisie.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ProgressCompanion</name>
    <message>
        <source>The progress charts cannot be shown: a part of the program is missing or damaged. Installing the program again puts it back.</source>
        <translation>Les graphiques de progression ne peuvent pas être affichés&#xa0;: une partie du programme manque ou est endommagée. Réinstaller le programme la rétablit.</translation>
    </message>
    <message>
        <source>Notifications paused until %1</source>
        <translation>Notifications suspendues jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Resume notifications</source>
        <translation>Reprendre les notifications</translation>
    </message>
    <message>
        <source>Pause notifications for an hour</source>
        <translation>Suspendre les notifications une heure</translation>
    </message>
    <message>
        <source>Show Larkwell</source>
        <translation>Afficher Larkwell</translation>
    </message>
    <message>
        <source>Progress Charts</source>
        <translation>Graphiques de progression</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Cravings &amp;&amp; Slips</source>
        <translation>Envies &amp;&amp; écarts</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ProgressWindow</name>
    <message>
        <source>Milestones</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Money saved in %1</source>
        <translation>Argent économisé en %1</translation>
    </message>
    <message>
        <source>Time to the quit</source>
        <translation>Temps avant l&apos;arrêt</translation>
    </message>
    <message>
        <source>Cigarettes until the quit</source>
        <translation>Cigarettes avant l&apos;arrêt</translation>
    </message>
    <message>
        <source>Cigarettes and money until the quit</source>
        <translation>Cigarettes et argent avant l&apos;arrêt</translation>
    </message>
    <message>
        <source>Money until the quit in %1</source>
        <translation>Argent avant l&apos;arrêt en %1</translation>
    </message>
    <message>
        <source>Time since the quit on %1</source>
        <translation>Temps depuis l&apos;arrêt du %1</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Cigarettes non fumées</translation>
    </message>
    <message>
        <source>Cigarettes to the next milestone</source>
        <translation>Cigarettes avant la prochaine étape</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Argent économisé</translation>
    </message>
    <message>
        <source>Money to the next milestone</source>
        <translation>Argent avant la prochaine étape</translation>
    </message>
    <message>
        <source>Group totals</source>
        <translation>Totaux du groupe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Group totals: nobody in the group has quit yet</source>
        <translation>Totaux du groupe&#xa0;: personne n&apos;a encore arrêté</translation>
    </message>
    <message>
        <source> (left out, their data cannot be calculated: %1)</source>
        <translation> (exclus, leurs données ne peuvent pas être calculées&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Your pension for quitting</source>
        <translation>Votre rente d&apos;ex-fumeur</translation>
    </message>
    <message>
        <source>Time from today</source>
        <translation>Temps à partir d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Savings with interest in %1</source>
        <translation>Épargne avec intérêts en %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>À %1</translation>
    </message>
    <message>
        <source>Res&amp;ume notifications</source>
        <translation>Reprendre les &amp;notifications</translation>
    </message>
    <message>
        <source>Pa&amp;use for an hour</source>
        <translation>&amp;Pause d&apos;une heure</translation>
    </message>
    <message>
        <source>&amp;Cigarettes and money</source>
        <translation>&amp;Cigarettes et argent</translation>
    </message>
    <message>
        <source>&amp;Group totals</source>
        <translation>Totaux du &amp;groupe</translation>
    </message>
    <message>
        <source>&amp;Pension</source>
        <translation>&amp;Rente</translation>
    </message>
    <message>
        <source>Show as &amp;table</source>
        <translation>Vue en &amp;tableau</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Exporter l&apos;image...</translation>
    </message>
    <message>
        <source>C&amp;ravings &amp;&amp; Slips</source>
        <translation>En&amp;vies &amp;&amp; écarts</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Graphiques</translation>
    </message>
    <message>
        <source>Since %1: %2</source>
        <translation>Depuis le %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>; rising %1 cigarettes and %2%3 a day</source>
        <translation type="vanished">&#xa0;; en hausse de %1 cigarettes et %2%3 par jour</translation>
    </message>
    <message>
        <source>Export the chart as a PNG or SVG picture</source>
        <translation>Exporter le graphique en image PNG ou SVG</translation>
    </message>
    <message>
        <source>Pictures are saved as PNG or SVG files. Please choose a file name that ends in .png or .svg.</source>
        <translation>Les images sont enregistrées en PNG ou SVG. Choisissez un nom de fichier qui se termine par .png ou .svg.</translation>
    </message>
    <message>
        <source>Unable to save the picture to %1. Please choose another folder or file name.</source>
        <translation>Impossible d&apos;enregistrer l&apos;image dans %1. Choisissez un autre dossier ou nom de fichier.</translation>
    </message>
    <message>
        <source>; rising %1 cigarettes and %2 a day</source>
        <translation>&#xa0;; en hausse de %1 cigarettes et %2 par jour</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::SingleInstance</name>
    <message>
        <source>Only one Larkwell may work on the same data at a time, so that neither overwrites the changes of the other.</source>
        <translation>Un seul Larkwell à la fois peut travailler sur les mêmes données, pour qu&apos;aucun n&apos;écrase les modifications de l&apos;autre.</translation>
    </message>
    <message>
        <source>Larkwell is already open with the data in %1.<byte value="xd"/><byte value="xd"/>Its window has been brought to the front.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Larkwell est déjà ouvert avec les données de %1.<byte value="xd"/><byte value="xd"/>Sa fenêtre a été mise au premier plan.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Another Larkwell holds the data in %1, but it did not answer.<byte value="xd"/><byte value="xd"/>It may be starting or closing: wait a moment, then start Larkwell again.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Un autre Larkwell détient les données de %1, mais il n&apos;a pas répondu.<byte value="xd"/><byte value="xd"/>Il est peut-être en train de démarrer ou de se fermer&#xa0;: attendez un instant, puis relancez Larkwell.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Larkwell is already open with the data in %1, on the computer %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>If Larkwell no longer runs there, remove the file %4 from the folder and start it again.</source>
        <translation>Larkwell est déjà ouvert avec les données de %1, sur l&apos;ordinateur %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>Si Larkwell ne tourne plus là-bas, supprimez le fichier %4 du dossier et relancez-le.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>Free some space on it, then start Larkwell again.</source>
        <translation>Libérez de la place, puis relancez Larkwell.</translation>
    </message>
    <message>
        <source>the folder cannot be written%1</source>
        <translation>le dossier n&apos;est pas accessible en écriture%1</translation>
    </message>
    <message>
        <source>Allow yourself to write to the folder, then start Larkwell again.</source>
        <translation>Donnez-vous le droit d&apos;écrire dans le dossier, puis relancez Larkwell.</translation>
    </message>
    <message>
        <source>a folder named %1 lies there, where Larkwell keeps its lock file</source>
        <translation>un dossier nommé %1 se trouve là où Larkwell garde son fichier de verrou</translation>
    </message>
    <message>
        <source>Move that folder elsewhere, then start Larkwell again.</source>
        <translation>Déplacez ce dossier ailleurs, puis relancez Larkwell.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made there%2</source>
        <translation>son fichier de verrou %1 ne peut pas y être créé%2</translation>
    </message>
    <message>
        <source>Start Larkwell again; if this goes on, check the folder and its disk.</source>
        <translation>Relancez Larkwell&#xa0;; si cela continue, vérifiez le dossier et son disque.</translation>
    </message>
    <message>
        <source>Larkwell cannot open the data in %1, because %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>Larkwell works on its data only while it holds the folder&apos;s lock, so that no second Larkwell can overwrite your changes.</source>
        <translation>Larkwell ne peut pas ouvrir les données de %1, car %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>Larkwell ne travaille sur ses données que s&apos;il détient le verrou du dossier, pour qu&apos;aucun autre Larkwell ne puisse écraser vos modifications.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::StartAtLoginBox</name>
    <message>
        <source>&amp;Start Larkwell when I log in</source>
        <translation>&amp;Lancer Larkwell à la connexion</translation>
    </message>
    <message>
        <source>Starts Larkwell in the tray when you log in to the desktop, so that its figures and notifications are there all day</source>
        <translation>Lance Larkwell dans la zone de notification à l&apos;ouverture de session, pour avoir ses chiffres et ses notifications toute la journée</translation>
    </message>
    <message>
        <source>Larkwell cannot be set to start when you log in: %1</source>
        <translation>Larkwell ne peut pas être réglé pour démarrer à l&apos;ouverture de session&#xa0;: %1</translation>
    </message>
    <message>
        <source>Larkwell cannot be kept from starting when you log in: %1</source>
        <translation>Impossible d&apos;empêcher Larkwell de démarrer à l&apos;ouverture de session&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::SyncFolderNotice</name>
    <message>
        <source>The data folder lies in the synced folder %1. Its lock, its backups and its unfinished writes belong to this computer alone, so they are now left out of the sync (%2).</source>
        <translation>Le dossier de données se trouve dans le dossier synchronisé %1. Son verrou, ses sauvegardes et ses écritures inachevées n&apos;appartiennent qu&apos;à cet ordinateur&#xa0;: ils sont donc désormais exclus de la synchronisation (%2).</translation>
    </message>
    <message>
        <source>The synced folder&apos;s %1 could not be brought up to date: %2</source>
        <translation>Le fichier %1 du dossier synchronisé n&apos;a pas pu être mis à jour&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::TimelinePanel</name>
    <message>
        <source>Your body recovers</source>
        <translation>Votre corps se rétablit</translation>
    </message>
    <message>
        <source>Source: </source>
        <translation type="vanished">Source&#xa0;: </translation>
    </message>
    <message>
        <source>Reached on %1</source>
        <translation>Atteinte le %1</translation>
    </message>
    <message>
        <source>Under way since %1</source>
        <translation>En cours depuis le %1</translation>
    </message>
    <message>
        <source>○</source>
        <translation type="vanished">○</translation>
    </message>
    <message>
        <source>Next, in %1</source>
        <translation>Prochaine, dans %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>À partir du %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Source&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>milestones</name>
    <message>
        <source>Milestones After Quitting Cigarettes</source>
        <translation>Étapes après l&apos;arrêt de la cigarette</translation>
    </message>
    <message>
        <source>Find a day to celebrate! Your next milestone is:</source>
        <translation>Trouvez un jour à fêter&#xa0;! Votre prochaine étape&#xa0;:</translation>
    </message>
    <message>
        <source>Change Start Date</source>
        <translation>Changer la date de début</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n semaine</numerusform>
            <numerusform>%n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit date: %1</source>
        <translation>Date d&apos;arrêt&#xa0;: %1</translation>
    </message>
    <message>
        <source>You&apos;ve quit smoking for:</source>
        <translation>Vous ne fumez plus depuis&#xa0;:</translation>
    </message>
    <message>
        <source>You&apos;ve quit for a total of:</source>
        <translation>Au total, vous ne fumez plus depuis&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>By quitting you&apos;ve smoked %1 fewer cigarettes.</source>
        <translation>En arrêtant, vous avez fumé %1 cigarettes de moins.</translation>
    </message>
    <message>
        <source>Sadly, you have %1 cigarettes yet to smoke.</source>
        <translation>Hélas, il vous reste %1 cigarettes à fumer.</translation>
    </message>
    <message>
        <source>You&apos;ve quit for %1 of the time you smoked.</source>
        <translation>Vous avez arrêté depuis %1 du temps où vous avez fumé.</translation>
    </message>
    <message>
        <source>There is more benefit to quitting now - not later.</source>
        <translation>Il vaut mieux arrêter maintenant, pas plus tard.</translation>
    </message>
    <message>
        <source>At %1 minutes per cigarette your time / life is longer by</source>
        <translation>À %1 minutes par cigarette, votre temps / vie s&apos;allonge de</translation>
    </message>
    <message>
        <source>Start date: %1</source>
        <translation>Date de début&#xa0;: %1</translation>
    </message>
    <message>
        <source>You smoked a cigarette every %1 seconds.</source>
        <translation>Vous fumiez une cigarette toutes les %1 secondes.</translation>
    </message>
    <message>
        <source>You smoked %1 cigarettes.</source>
        <translation>Vous avez fumé %1 cigarettes.</translation>
    </message>
    <message>
        <source>At an average length of 3.22 in (82 mm), all the cigarettes</source>
        <translation>À une longueur moyenne de 82 mm (3,22 po), toutes les cigarettes</translation>
    </message>
    <message>
        <source>you&apos;ve smoked, if placed end to end, would reach:</source>
        <translation>que vous avez fumées, mises bout à bout, atteindraient&#xa0;:</translation>
    </message>
    <message>
        <source>%1 total inches</source>
        <translation>%1 pouces en tout</translation>
    </message>
    <message>
        <source>%1 total feet</source>
        <translation>%1 pieds en tout</translation>
    </message>
    <message>
        <source>%1 total yards</source>
        <translation>%1 yards en tout</translation>
    </message>
    <message>
        <source>%1 total meters</source>
        <translation>%1 mètres en tout</translation>
    </message>
    <message>
        <source>%1 total kilometers</source>
        <translation>%1 kilomètres en tout</translation>
    </message>
    <message>
        <source>%1 total miles</source>
        <translation>%1 miles en tout</translation>
    </message>
    <message>
        <source>At %1 minutes per cigarette your time / life is shorter by</source>
        <translation>À %1 minutes par cigarette, votre temps / vie a raccourci de</translation>
    </message>
    <message>
        <source>Your out of pocket cost was %1 at today&apos;s price.</source>
        <translation>Cela vous a coûté %1 au prix d&apos;aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Your out of pocket cost was %1.</source>
        <translation>Cela vous a coûté %1.</translation>
    </message>
    <message>
        <source>The same money in the bank at %1 percent interest</source>
        <translation>La même somme placée à %1&#xa0;% d&apos;intérêt</translation>
    </message>
    <message>
        <source> would have given you %1.</source>
        <translation> vous aurait rapporté %1.</translation>
    </message>
    <message>
        <source> would have given you an amount %1.</source>
        <translation> vous aurait rapporté un montant %1.</translation>
    </message>
    <message>
        <source>You smoked for:</source>
        <translation>Vous avez fumé pendant&#xa0;:</translation>
    </message>
    <message>
        <source>You smoked for a total of:</source>
        <translation>Vous avez fumé pendant un total de&#xa0;:</translation>
    </message>
    <message>
        <source>Your pension or &apos;life insurance&apos; for quitting</source>
        <translation>Votre rente ou «&#xa0;assurance vie&#xa0;» pour l&apos;arrêt</translation>
    </message>
    <message>
        <source>cigarettes is the amount of money you can save</source>
        <translation>de la cigarette est la somme que vous pouvez</translation>
    </message>
    <message>
        <source>for yourself instead of giving it to the tobacco</source>
        <translation>épargner pour vous au lieu de la donner aux</translation>
    </message>
    <message>
        <source>companies. The money you could have by quitting</source>
        <translation>compagnies de tabac. La somme que vous auriez</translation>
    </message>
    <message>
        <source>cigarettes at %1 percent interest would be...</source>
        <translation>en arrêtant, à %1&#xa0;% d&apos;intérêt, serait de...</translation>
    </message>
    <message>
        <source>(saving at today&apos;s price of a pack)</source>
        <translation>(en épargnant au prix actuel du paquet)</translation>
    </message>
    <message>
        <source>  ...in %1 years: %2</source>
        <translation>  ...dans %1 ans&#xa0;: %2</translation>
    </message>
    <message>
        <source>Quitting cigarettes is your best life insurance!</source>
        <translation>Arrêter la cigarette est votre meilleure assurance vie&#xa0;!</translation>
    </message>
    <message>
        <source>In very many ways, it&apos;s a decision you can live with!</source>
        <translation>À bien des égards, c&apos;est une décision qui vous fait vivre&#xa0;!</translation>
    </message>
    <message>
        <source>Quit date is before the start date?</source>
        <translation>La date d&apos;arrêt est avant la date de début&#xa0;?</translation>
    </message>
    <message>
        <source>too large to show</source>
        <translation>trop grand pour être affiché</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 économisés</translation>
    </message>
    <message numerus="yes">
        <source>%n cigarette(s) not smoked</source>
        <translation>
            <numerusform>%n cigarette non fumée</numerusform>
            <numerusform>%n cigarettes non fumées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s) (%1 cigs) not smoked</source>
        <translation>
            <numerusform>%n paquet (%1 cig.) non fumé</numerusform>
            <numerusform>%n paquets (%1 cig.) non fumés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n seconde de «&#xa0;temps / vie gagnés&#xa0;»</numerusform>
            <numerusform>%n secondes de «&#xa0;temps / vie gagnés&#xa0;»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n minute de «&#xa0;temps / vie gagnés&#xa0;»</numerusform>
            <numerusform>%n minutes de «&#xa0;temps / vie gagnés&#xa0;»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n heure de «&#xa0;temps / vie gagnés&#xa0;»</numerusform>
            <numerusform>%n heures de «&#xa0;temps / vie gagnés&#xa0;»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n jour de «&#xa0;temps / vie gagnés&#xa0;»</numerusform>
            <numerusform>%n jours de «&#xa0;temps / vie gagnés&#xa0;»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n semaine de «&#xa0;temps / vie gagnés&#xa0;»</numerusform>
            <numerusform>%n semaines de «&#xa0;temps / vie gagnés&#xa0;»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n an de «&#xa0;temps / vie gagnés&#xa0;»</numerusform>
            <numerusform>%n ans de «&#xa0;temps / vie gagnés&#xa0;»</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s Milestones and Statistics as of %2</source>
        <translation>Étapes et statistiques&#xa0;: %1, au %2</translation>
    </message>
    <message>
        <source>The minutes per cigarette could not be saved. Check that the file %1 can be written and try again.</source>
        <translation>Les minutes par cigarette n&apos;ont pas pu être enregistrées. Vérifiez que le fichier %1 est accessible en écriture et réessayez.</translation>
    </message>
    <message>
        <source>The start date could not be saved. Check that the file %1 can be written and try again.</source>
        <translation>La date de début n&apos;a pas pu être enregistrée. Vérifiez que le fichier %1 est accessible en écriture et réessayez.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Enter the date you started smoking as MM/DD/YYYY, or as MM/DD/YYYY HH:MM:SS with one space between the year and the hour. The start date stays as it was.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date. Saisissez la date où vous avez commencé à fumer sous la forme JJ/MM/AAAA, ou JJ/MM/AAAA HH:MM:SS avec une espace entre l&apos;année et l&apos;heure. La date de début reste inchangée.</translation>
    </message>
    <message>
        <source>To find a different milestone unique for %1&apos;s quit date and smoking habit, click an option below.</source>
        <translation>Pour une autre étape adaptée à %1, à son arrêt et à ses habitudes, cliquez ci-dessous.</translation>
    </message>
    <message>
        <source>Your Pension for Quitting</source>
        <translation>Votre rente d&apos;ex-fumeur</translation>
    </message>
    <message>
        <source>Current Quit Stats</source>
        <translation>Bilan de l&apos;arrêt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes. Type the minutes one cigarette takes, such as 10 or 7.5, or choose Skip.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre de minutes. Tapez les minutes que prend une cigarette, par exemple 10 ou 7,5, ou choisissez Passer.</translation>
    </message>
    <message>
        <source>Enter the date you started smoking. If you don&apos;t know for sure, just guess.<byte value="xd"/><byte value="xd"/>The date format is MM/DD/YYYY. This means that for April 5th, 1995 you would enter 04/05/1995. If you enter another format, it won&apos;t work.<byte value="xd"/><byte value="xd"/>If you want to put in a start time, the format is MM/DD/YYYY HH:MM:SS with one space between the year and the hour.</source>
        <translation>Saisissez la date où vous avez commencé à fumer. Si vous n&apos;êtes pas sûr, donnez une estimation.<byte value="xd"/><byte value="xd"/>Le format de date est JJ/MM/AAAA&#xa0;: pour le 5 avril 1995, saisissez 05/04/1995. Un autre format ne fonctionnera pas.<byte value="xd"/><byte value="xd"/>Pour indiquer aussi une heure, le format est JJ/MM/AAAA HH:MM:SS, avec une espace entre l&apos;année et l&apos;heure.</translation>
    </message>
    <message>
        <source>Enter the date you started smoking...</source>
        <translation>Saisissez la date où vous avez commencé à fumer...</translation>
    </message>
    <message>
        <source>Find a day to celebrate!</source>
        <translation>Trouvez un jour à fêter&#xa0;!</translation>
    </message>
    <message>
        <source>Change Default Start Date!</source>
        <translation>Changer la date de début&#xa0;!</translation>
    </message>
    <message>
        <source>Please select a displayed name for whom to collect milestones.</source>
        <translation>Choisissez un nom affiché pour lequel rassembler les étapes.</translation>
    </message>
    <message>
        <source>All information has been sent to the printer.<byte value="xd"/>
<byte value="xd"/>
If you have any difficulty printing, copy the information to the clipboard, paste it into your favorite word processor and print it from there.</source>
        <translation>Toutes les informations ont été envoyées à l&apos;imprimante.<byte value="xd"/>
<byte value="xd"/>
En cas de difficulté d&apos;impression, copiez les informations dans le presse-papiers, collez-les dans votre traitement de texte et imprimez-les depuis celui-ci.</translation>
    </message>
    <message>
        <source>A problem occurred while trying to print. Unable to print. If you continue to have difficulty printing, copy the information to the clipboard, paste it into your favorite word processor and print it from there.</source>
        <translation>Un problème est survenu lors de l&apos;impression. Impossible d&apos;imprimer. Si le problème persiste, copiez les informations dans le presse-papiers, collez-les dans votre traitement de texte et imprimez-les depuis celui-ci.</translation>
    </message>
    <message>
        <source>The clipboard is ready. Go to any word processor and click on Edit then Paste.</source>
        <translation>Le presse-papiers est prêt. Ouvrez un traitement de texte et choisissez Édition puis Coller.</translation>
    </message>
    <message>
        <source>The minutes per cigarette are too large to be stored.</source>
        <translation>Les minutes par cigarette sont trop grandes pour être enregistrées.</translation>
    </message>
    <message>
        <source>To find a different milestone unique for your quit date and smoking habit, click an option below.</source>
        <translation>Pour une autre étape adaptée à votre arrêt et à vos habitudes, cliquez ci-dessous.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>second</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semaine</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>years</source>
        <translation>années</translation>
    </message>
    <message>
        <source>year</source>
        <translation>année</translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation>Argent économisé</translation>
    </message>
    <message>
        <source>Number of Cigarettes Not Smoked</source>
        <translation>Nombre de cigarettes non fumées</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Wow - too much! Outside of calculation limits.</source>
        <translation>Ouah, c&apos;est trop&#xa0;! Hors des limites de calcul.</translation>
    </message>
    <message>
        <source>Outside of calculation limits.</source>
        <translation>Hors des limites de calcul.</translation>
    </message>
    <message>
        <source>You enter the amount of %1 to target since quitting and the result will be calculated based on your quit date.</source>
        <translation>Saisissez la durée visée depuis l&apos;arrêt, en %1&#xa0;; le résultat est calculé d&apos;après votre date d&apos;arrêt.</translation>
    </message>
    <message>
        <source>How many %1 from the time you quit?</source>
        <translation>Durée visée depuis votre arrêt, en %1&#xa0;:</translation>
    </message>
    <message>
        <source>%1 %2 from when you quit: %3</source>
        <translation>%1 %2 après votre arrêt&#xa0;: %3</translation>
    </message>
    <message>
        <source>You enter the target number of cigarettes not smoked, the date you obtain this will be calculated based on your quit date.</source>
        <translation>Saisissez le nombre de cigarettes non fumées visé&#xa0;; la date où vous l&apos;atteindrez est calculée d&apos;après votre date d&apos;arrêt.</translation>
    </message>
    <message>
        <source>How many cigarettes not smoked?</source>
        <translation>Combien de cigarettes non fumées&#xa0;?</translation>
    </message>
    <message>
        <source>You enter the amount of money you want to save by quitting cigarettes. The date this can be achieved will be calculated based on your quit date and smoking habit. Compound interest not (yet) shown.</source>
        <translation>Saisissez la somme que vous voulez économiser en arrêtant. La date où elle sera atteinte est calculée d&apos;après votre date d&apos;arrêt et vos habitudes. Intérêts composés non (encore) pris en compte.</translation>
    </message>
    <message>
        <source>How much money to be saved?</source>
        <translation>Quelle somme économiser&#xa0;?</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>last year</source>
        <translation>l&apos;année écoulée</translation>
    </message>
    <message>
        <source>last month</source>
        <translation>le mois écoulé</translation>
    </message>
    <message>
        <source>20 minutes</source>
        <translation>20 minutes</translation>
    </message>
    <message>
        <source>Your pulse and your blood pressure come down.</source>
        <translation>Votre pouls et votre tension artérielle baissent.</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>The carbon monoxide that smoke leaves in your blood is back down to a normal level.</source>
        <translation>Le monoxyde de carbone que la fumée laisse dans votre sang est revenu à un taux normal.</translation>
    </message>
    <message>
        <source>2 to 12 weeks</source>
        <translation>2 à 12 semaines</translation>
    </message>
    <message>
        <source>Blood flows better through your body, and your lungs work better.</source>
        <translation>Le sang circule mieux dans votre corps, et vos poumons fonctionnent mieux.</translation>
    </message>
    <message>
        <source>1 to 9 months</source>
        <translation>1 à 9 mois</translation>
    </message>
    <message>
        <source>You cough less, and you run short of breath less often.</source>
        <translation>Vous toussez moins, et vous êtes moins souvent à bout de souffle.</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is down to about half a smoker&apos;s.</source>
        <translation>Votre risque de maladie coronarienne est tombé à environ la moitié de celui d&apos;un fumeur.</translation>
    </message>
    <message>
        <source>5 to 15 years</source>
        <translation>5 à 15 ans</translation>
    </message>
    <message>
        <source>Somewhere in these years your risk of a stroke comes down to a non-smoker&apos;s.</source>
        <translation>Au cours de ces années, votre risque d&apos;accident vasculaire cérébral redescend à celui d&apos;un non-fumeur.</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 ans</translation>
    </message>
    <message>
        <source>Your risk of lung cancer is about half a smoker&apos;s. Cancers of the mouth, throat, oesophagus, bladder, cervix and pancreas grow less likely too.</source>
        <translation>Votre risque de cancer du poumon est environ la moitié de celui d&apos;un fumeur. Les cancers de la bouche, de la gorge, de l&apos;œsophage, de la vessie, du col de l&apos;utérus et du pancréas deviennent eux aussi moins probables.</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15 ans</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is now that of a non-smoker.</source>
        <translation>Votre risque de maladie coronarienne est désormais celui d&apos;un non-fumeur.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 milestones from %2 to %3</source>
        <translation>%1 étapes du %2 au %3</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>A new milestone, reached on %1. Well done!</source>
        <translation>Une nouvelle étape, atteinte le %1. Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>%1 milestones reached</source>
        <translation>%1 étapes atteintes</translation>
    </message>
    <message>
        <source>Unable to save the notification setting. It holds until the program ends.</source>
        <translation>Impossible d&apos;enregistrer le réglage des notifications. Il reste valable jusqu&apos;à la fermeture du programme.</translation>
    </message>
    <message>
        <source>%1 cigarettes not smoked</source>
        <translation>%1 cigarettes non fumées</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 économisés</translation>
    </message>
    <message>
        <source>%1&apos;s Progress as of %2</source>
        <translation>Progression&#xa0;: %1, au %2</translation>
    </message>
    <message>
        <source>, next milestone: %1 on %2</source>
        <translation>, prochaine étape&#xa0;: %1 le %2</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, after %2 at %3:</source>
        <translation>%1, après %2 à %3&#xa0;:</translation>
    </message>
    <message>
        <source>The figures of this person cannot be calculated. Please correct the quit data.</source>
        <translation>Les chiffres de cette personne ne peuvent pas être calculés. Corrigez les données d&apos;arrêt.</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Cigarettes non fumées</translation>
    </message>
    <message>
        <source>Cigarettes to the next milestone</source>
        <translation>Cigarettes avant la prochaine étape</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Argent économisé</translation>
    </message>
    <message>
        <source>Money to the next milestone</source>
        <translation>Argent avant la prochaine étape</translation>
    </message>
    <message numerus="yes">
        <source>%n cigarette(s)</source>
        <translation>
            <numerusform>%n cigarette</numerusform>
            <numerusform>%n cigarettes</numerusform>
        </translation>
    </message>
    <message>
        <source>Cigarettes until the quit</source>
        <translation>Cigarettes avant l&apos;arrêt</translation>
    </message>
    <message>
        <source>Money until the quit</source>
        <translation>Argent avant l&apos;arrêt</translation>
    </message>
    <message>
        <source>%1 quits in %2, on %3 at %4</source>
        <translation>%1 arrête dans %2, le %3 à %4</translation>
    </message>
    <message>
        <source>Until the quit: %1 cigarettes and %2 a day, %3 and %4 in all</source>
        <translation>Avant l&apos;arrêt&#xa0;: %1 cigarettes et %2 par jour, %3 et %4 en tout</translation>
    </message>
    <message>
        <source>%1 until the quit</source>
        <translation>%1 avant l&apos;arrêt</translation>
    </message>
    <message>
        <source>World Health Organization, fact sheet “Health benefits of smoking cessation”</source>
        <translation>Organisation mondiale de la Santé, aide-mémoire «&#xa0;Bienfaits du sevrage tabagique pour la santé&#xa0;»</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stats</name>
    <message numerus="yes">
        <source>%n Year(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Month(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Week(s)</source>
        <translation>
            <numerusform>%n semaine</numerusform>
            <numerusform>%n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yr(s)</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mo(s)</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Wk(s)</source>
        <translation>
            <numerusform>%n sem.</numerusform>
            <numerusform>%n sem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Hr(s)</source>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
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
        <translation>Larkwell dessine son fond nuageux à partir d&apos;une image nommée clouds.bmp dans son dossier de données&#xa0;:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Le programme en fournit une. Placez une copie de clouds.bmp dans ce dossier et le fond nuageux classique apparaîtra au prochain démarrage de Larkwell.</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; was not found in the data folder:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>Le fichier «&#xa0;clouds.bmp&#xa0;» est introuvable dans le dossier de données&#xa0;:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is not a regular file, so the background colour is used instead.</source>
        <translation>Le fichier «&#xa0;clouds.bmp&#xa0;» du dossier de données n&apos;est pas un fichier ordinaire&#xa0;: la couleur de fond est utilisée à la place.</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is too large for a background picture, so the background colour is used instead.</source>
        <translation>Le fichier «&#xa0;clouds.bmp&#xa0;» du dossier de données est trop grand pour une image de fond&#xa0;: la couleur de fond est utilisée à la place.</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is not a BMP picture that can be read, so the background colour is used instead.</source>
        <translation>Le fichier «&#xa0;clouds.bmp&#xa0;» du dossier de données n&apos;est pas une image BMP lisible&#xa0;: la couleur de fond est utilisée à la place.</translation>
    </message>
    <message>
        <source>Feeling Desperate? More Decimal Points!</source>
        <translation>Désespéré&#xa0;? Plus de décimales&#xa0;!</translation>
    </message>
    <message>
        <source>Less Decimal Points</source>
        <translation>Moins de décimales</translation>
    </message>
    <message>
        <source>Feeling Desperate? More Decimal Points</source>
        <translation>Désespéré&#xa0;? Plus de décimales</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Picture Not Used</source>
        <translation>Image non utilisée</translation>
    </message>
    <message>
        <source> No group time totals until everyone in the group has quit smoking.</source>
        <translation> Pas de total de temps tant que tout le groupe n&apos;a pas arrêté.</translation>
    </message>
    <message>
        <source>mixed currency</source>
        <translation>devises mélangées</translation>
    </message>
    <message>
        <source>Time / Life saved by not smoking is %1.</source>
        <translation>Temps / vie gagnés en ne fumant pas&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Each cigarette takes away, on average, 10 minutes from your lifespan.<byte value="xd"/>Life saved is usually 10 minutes for each cigarette you haven&apos;t smoked.<byte value="xd"/><byte value="xd"/>Time saved is the amount of time you wasted smoking cigarettes. Each smoker is different but on average it takes 5 to 10 minutes to smoke a cigarette, often at the exclusion of many other activities.<byte value="xd"/><byte value="xd"/></source>
        <translation>Chaque cigarette retire en moyenne 10 minutes à votre espérance de vie.<byte value="xd"/>La vie gagnée est en général de 10 minutes par cigarette non fumée.<byte value="xd"/><byte value="xd"/>Le temps gagné est le temps que vous perdiez à fumer. Chaque fumeur est différent, mais il faut en moyenne 5 à 10 minutes pour fumer une cigarette, souvent au détriment de bien d&apos;autres activités.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>%1&apos;s setting has been changed to %2 minutes per cigarette!<byte value="xd"/></source>
        <translation>Le réglage pour %1 est maintenant de %2 minutes par cigarette&#xa0;!<byte value="xd"/></translation>
    </message>
    <message>
        <source>Would you like to change %1&apos;s time / life saved calculation?</source>
        <translation>Voulez-vous modifier le calcul du temps / vie gagnés pour %1&#xa0;?</translation>
    </message>
    <message>
        <source>&apos;Time / Life saved&apos; is a calculation which tries to show how much longer you will live or how much more time you have because you quit cigarettes. The CDC says that the average smoker dies 7 years earlier than the average non-smoker.<byte value="xd"/><byte value="xd"/>For life saved, the program default assumes that the average smoker starts at age 17, smokes 20 cigarettes a day for 50 years and dies at age 67, roughly 7 years earlier than the average non-smoker.<byte value="xd"/><byte value="xd"/>Spread out over a lifetime, the average cigarette is then calculated to cost 10 minutes of life.<byte value="xd"/><byte value="xd"/>For time saved, the average smoker takes 5 to 10 minutes to smoke a cigarette, often at the exclusion of other activities.<byte value="xd"/><byte value="xd"/>Some people are over and under average. You can adjust the number of minutes to compensate.<byte value="xd"/><byte value="xd"/></source>
        <translation>«&#xa0;Temps / vie gagnés&#xa0;» est un calcul qui essaie de montrer combien de temps vous vivrez de plus, ou combien de temps vous avez en plus, parce que vous avez arrêté la cigarette. Selon les CDC américains, le fumeur moyen meurt 7 ans plus tôt que le non-fumeur moyen.<byte value="xd"/><byte value="xd"/>Pour la vie gagnée, le programme suppose par défaut que le fumeur moyen commence à 17 ans, fume 20 cigarettes par jour pendant 50 ans et meurt à 67 ans, environ 7 ans plus tôt que le non-fumeur moyen.<byte value="xd"/><byte value="xd"/>Réparti sur une vie, le coût moyen d&apos;une cigarette est alors de 10 minutes de vie.<byte value="xd"/><byte value="xd"/>Pour le temps gagné, le fumeur moyen met 5 à 10 minutes à fumer une cigarette, souvent au détriment d&apos;autres activités.<byte value="xd"/><byte value="xd"/>Certaines personnes sont au-dessus ou au-dessous de la moyenne. Vous pouvez ajuster le nombre de minutes en conséquence.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Larkwell - Time / Life Saved Calculation</source>
        <translation>Larkwell - Calcul du temps / vie gagnés</translation>
    </message>
    <message>
        <source>Nobody selected. Please select a name above for the life saved calculation.</source>
        <translation>Personne n&apos;est choisi. Choisissez un nom ci-dessus pour le calcul de la vie gagnée.</translation>
    </message>
    <message>
        <source>&apos;Time / Life Saved&apos; Explained...</source>
        <translation>«&#xa0;Temps / vie gagnés&#xa0;» expliqué...</translation>
    </message>
</context>
</TS>
