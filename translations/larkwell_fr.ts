<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Larkwell cannot tell where to keep its data: neither XDG_DATA_HOME nor HOME is an absolute path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larkwell cannot create its data folder: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larkwell cannot open the data folder %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeftOutNote</name>
    <message>
        <source>%1 cannot be stored and was left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 other characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 cannot be stored and were left out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>Show time not smoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time not smoked has already been included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show cigarettes not smoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cigarettes not smoked has already been included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show money saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money saved has already been included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quit date and time have already been included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current date and time have already been included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start date and time have already been included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time / Life Saved per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time / life saved per minute has already been included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show time / life saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time / Life saved has already been included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard settings for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter text for %1&apos;s clipboard here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s clipboard now looks like this...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This feature allows you to &apos;paste&apos; information from Larkwell into other windows programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It&apos;s best to &apos;play around&apos; to see how this feature works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter whatever you want to say in the top white box. To include information from the program, click on an underlined option at the left. The &lt;variable&gt; for this option is entered into the white box but the orange box shows you what the clipboard really looks like.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you copy information to the clipboard, the &lt;variable&gt; is automatically updated with the most current information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember to save your settings when you are done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you get lost, click on default settings to return to the original settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody is currently selected.<byte value="xd"/>Click on a name above to change the clipboard configuration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larkwell - Clipboard Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following information has been copied to the clipboard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (...continued into the clipboard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard settings file %1 could not be created. Check that the data folder can be written and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard settings file %1 cannot be read, so nothing was copied. The file has been left as it is: check that you may read it, or change the settings and save them to replace it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody is currently selected.<byte value="xd"/>Click on a name above to copy their information to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larkwell - Clipboard setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To copy the above information into another windows program, simply go to that program and click EDIT and then PASTE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text could not be put on the clipboard. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Totals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cigarettes not smoked: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This group has not smoked for a combined total of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group clipboard now holds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s clipboard settings not found. Change the settings, save them and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cravings</name>
    <message>
        <source>Waking up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coffee or tea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boredom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With smokers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone or screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean intensity per week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 week without cravings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 weeks without cravings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quit date of this person cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This attempt begins on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cravings since the quit on %1: %2, %3 slip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cravings since the quit on %1: %2, %3 slips.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cravings per day: %1 on average, %2 today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a person above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cravings this week against the first week: the attempt has not begun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cravings this week against the first week: %1, this is the first week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cravings this week against the first week: %1 against %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest attempt: none yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest attempt: %1 (%2 to now, the current one).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest attempt: %1 (%2 to %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total smoke-free time over all attempts: none yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total smoke-free time over all attempts: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You smoked. What would you like to do with your quit date?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep my quit date: one slip does not undo my progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new attempt now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breathe in...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breathe out...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did the craving pass?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>data</name>
    <message>
        <source>A line of this text is longer than 1,048,576 characters, more than Larkwell can read back, so it has not been saved. Break it into shorter lines and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Larkwell is written by people who quit smoking, for people who quit smoking. It is free: copy it and give it to anyone it may help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every figure here is an estimate, made to encourage you. None of it is medical advice: for help with quitting or with your health, ask a doctor or a pharmacist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: This version is old. A newer one may be available from where you got this copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: This version is old. Free updates can be obtained at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you would like to help translate this program into your native language, please contact the author for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original version created March 22nd, 1998.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created one day when I was having a nasty nicotine fit and needed to keep my fingers busy doing something else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is Larkwell %1, written in C++ with the Qt toolkit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current version updated on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the Usenet Newsgroup alt.support.stop-smoking (as3) or its website at<byte value="xd"/>  https://groups.google.com/g/alt.support.stop-smoking<byte value="xd"/><byte value="xd"/>American Cancer Society   - https://www.cancer.org<byte value="xd"/>  1-800-ACS-2345 (1-800-227-2345)<byte value="xd"/><byte value="xd"/>American Lung Association - https://www.lung.org<byte value="xd"/>  1-800-LUNGUSA (1-800-586-4872)<byte value="xd"/><byte value="xd"/>American Heart Association - https://www.heart.org<byte value="xd"/><byte value="xd"/>Centers for Disease Control - https://www.cdc.gov/tobacco<byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support and References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an information subject at the above left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presented by Larkwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information has been copied to the clipboard.<byte value="xd"/>Go to your favorite word processor and press Edit then Paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A future update to this program will take you directly to the web site.<byte value="xd"/><byte value="xd"/>The web address...<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>...has been copied to the clipboard.<byte value="xd"/><byte value="xd"/>Simply go to your browser&apos;s location field and paste in this address.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>journal</name>
    <message>
        <source>%1&apos;s Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I quit %1 ago.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::AboutWindow</name>
    <message>
        <source>About Larkwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Larkwell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::AutomaticBackups</name>
    <message>
        <source>the program&apos;s part that writes it, %1, is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ended with exit code %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::BackupWindow</name>
    <message>
        <source>Larkwell - Backup &amp; Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up and restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back Up Now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore From File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import JSON...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;JSON...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CSV (spreadsheet)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text (journals)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic backups (one a day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore &amp;Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a JSON export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before a restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up all data to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backed up and checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was written to %1 and checked.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was restored. Your files as they were before are kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ChartPage</name>
    <message>
        <source>Table of the chart %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ChartTableModel</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ClipboardSettingsWindow</name>
    <message>
        <source>Changing Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click any of the below to add them to the clipboard settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the %1 to the clipboard text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter text for clipboard here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard now looks like this.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel / Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Settings #1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Settings #2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::CravingsChart</name>
    <message>
        <source>Cravings per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, the last %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The attempt has not begun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cravings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::CravingsWindow</name>
    <message>
        <source>&amp;Waking up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coffee or tea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a &amp;meal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alcohol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Boredom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Driving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With smo&amp;kers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Phone or screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   intensity %1   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   (slip, a new attempt began)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   (slip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since %1 (this attempt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:
    %1, %2 cigarettes not smoked, %3 saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s Cravings &amp; Slips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log a craving: its intensity, what set it off, Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(1 mild to 5 very strong)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tri&amp;gger details:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not&amp;e:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;I smoked (a slip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Log craving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ride it out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A craving usually passes within a few minutes: breathe with the circle for three of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breathing guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes, it passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Not yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cravings, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cravings per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This attempt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how strong the craving is: 1 to 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what set the craving off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged at %1. A new attempt begins now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ride it out: breathe with the circle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::DBusNotifications</name>
    <message>
        <source>Show Milestones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Larkwell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::EntryWindow</name>
    <message>
        <source>LARKWELL - Entering Your Quit Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter quit dates (past, present or future). You MUST enter a name!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As easy as 1-2-3!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a row here --&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...to put the new info here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...when done click here! --&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cigs per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost per pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Person Above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price history…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists and changes the earlier costs per pack of the selected person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date format is mm/dd/yyyy. Example: April 5th, 1998, would be 04/05/1998.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time format is hh:mm:ss. Example: 8:30am is 08:30:00. 8:30pm is 20:30:00.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you enter a different date format this program may not be accurate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::GroupChartPage</name>
    <message>
        <source>&amp;Span:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since the first quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::HeadlinePanel</name>
    <message>
        <source>Your progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time / Life Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next milestone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 quits in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still to spend before the quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still to smoke before the quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has not smoked for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on %1, in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::InformationWindow</name>
    <message>
        <source>If you like this program, be sure you have the most current version by checking the website below.  Free downloads are available at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qutting 101 - Information - Larkwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of Americans who have died of smoking related causes since you started this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>599 Ingredients Found in Cigarettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some Health Benefits From Quitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-tar cigarettes are safer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some famous dead smokers and chewers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cigarette Smoking-Related Mortality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Above Info to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies this web address to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the information window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::JournalWindow</name>
    <message>
        <source>New Journal Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit / Delete Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to insert </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the date to view entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates of the entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New journal entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the journal file in the text editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts the sentence beside it into the entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts this sentence into the entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drops the new entry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::LabelGrid</name>
    <message>
        <source>Row %1, free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::LineLimitedEdit</name>
    <message>
        <source>The paste was not added: a line can hold at most %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::MainWindow</name>
    <message>
        <source>Change Quit Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, change or delete the people and their quit data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the selected person&apos;s clipboard text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Group Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the clipboard text of every person, one after another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the clipboard text of the selected person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the figures with more or fewer decimal places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Here For Your Personal Milestones!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milestones, target calculators and reports for the selected person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Background Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why no cloud background?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting 101 (Info)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facts about smoking and quitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time / Life Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much time of life the selected person has saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charts of the selected person&apos;s progress and the group totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cravings &amp; Slips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log a craving or a slip of the selected person, or ride a craving out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup &amp; Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up, restore or export the program&apos;s files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected person&apos;s journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Larkwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the program&apos;s health facts come from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations on quitting cigarettes!<byte value="xd"/><byte value="xd"/>Are you sure you want to quit the program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For everyone who quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has not smoked for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has not smoked for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cigarettes per day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost per pack of 20:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::MilestonesWindow</name>
    <message>
        <source>Add to calendar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the coming milestones as a calendar file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks for a target of %1 and tells when it is reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time / Life Saved Per Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Time / Life Saved&quot; Explained...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Smoking Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the coming milestones to a calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The coming milestones were saved to %1. Open that file with your calendar program to add them; opening it again later updates them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::NotificationChoiceBox</name>
    <message>
        <source>Every milestone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A notification for each milestone anyone reaches, up to one a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major milestones only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The first of each unit and every tenfold count (1, 10, 100 ... minutes, hours, days, cigarettes, money saved), and every year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No milestones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which milestones a desktop notification tells of, for anyone in the table, while the program runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Notify me of:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::PriceHistoryWindow</name>
    <message>
        <source>  to  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LARKWELL - Price History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Periods of %1 (from, until, cost per pack):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until &amp;date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ost per pack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money saved: %1 before the change, %2 after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please pick an earlier price in the list: the current cost is changed in the entry window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ProgressCompanion</name>
    <message>
        <source>The progress charts cannot be shown: a part of the program is missing or damaged. Installing the program again puts it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications paused until %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause notifications for an hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Larkwell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cravings &amp;&amp; Slips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ProgressWindow</name>
    <message>
        <source>Milestones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money saved in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to the quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cigarettes until the quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cigarettes and money until the quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money until the quit in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time since the quit on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cigarettes to the next milestone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money to the next milestone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group totals: nobody in the group has quit yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (left out, their data cannot be calculated: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your pension for quitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time from today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Savings with interest in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res&amp;ume notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pa&amp;use for an hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cigarettes and money</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Group totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show as &amp;table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ravings &amp;&amp; Slips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Since %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the chart as a PNG or SVG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures are saved as PNG or SVG files. Please choose a file name that ends in .png or .svg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the picture to %1. Please choose another folder or file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; rising %1 cigarettes and %2 a day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::SingleInstance</name>
    <message>
        <source>Only one Larkwell may work on the same data at a time, so that neither overwrites the changes of the other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larkwell is already open with the data in %1.<byte value="xd"/><byte value="xd"/>Its window has been brought to the front.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another Larkwell holds the data in %1, but it did not answer.<byte value="xd"/><byte value="xd"/>It may be starting or closing: wait a moment, then start Larkwell again.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larkwell is already open with the data in %1, on the computer %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>If Larkwell no longer runs there, remove the file %4 from the folder and start it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free some space on it, then start Larkwell again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be written%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow yourself to write to the folder, then start Larkwell again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder named %1 lies there, where Larkwell keeps its lock file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move that folder elsewhere, then start Larkwell again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made there%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Larkwell again; if this goes on, check the folder and its disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larkwell cannot open the data in %1, because %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>Larkwell works on its data only while it holds the folder&apos;s lock, so that no second Larkwell can overwrite your changes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::StartAtLoginBox</name>
    <message>
        <source>&amp;Start Larkwell when I log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts Larkwell in the tray when you log in to the desktop, so that its figures and notifications are there all day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larkwell cannot be set to start when you log in: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larkwell cannot be kept from starting when you log in: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>larkwell::ui::TimelinePanel</name>
    <message>
        <source>Your body recovers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reached on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under way since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next, in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>milestones</name>
    <message>
        <source>Milestones After Quitting Cigarettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a day to celebrate! Your next milestone is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Start Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Quit date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve quit smoking for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve quit for a total of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>By quitting you&apos;ve smoked %1 fewer cigarettes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sadly, you have %1 cigarettes yet to smoke.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve quit for %1 of the time you smoked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is more benefit to quitting now - not later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1 minutes per cigarette your time / life is longer by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You smoked a cigarette every %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You smoked %1 cigarettes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At an average length of 3.22 in (82 mm), all the cigarettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you&apos;ve smoked, if placed end to end, would reach:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 total inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 total feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 total yards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 total meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 total kilometers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 total miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1 minutes per cigarette your time / life is shorter by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your out of pocket cost was %1 at today&apos;s price.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your out of pocket cost was %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same money in the bank at %1 percent interest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> would have given you %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> would have given you an amount %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You smoked for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You smoked for a total of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your pension or &apos;life insurance&apos; for quitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cigarettes is the amount of money you can save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for yourself instead of giving it to the tobacco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>companies. The money you could have by quitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cigarettes at %1 percent interest would be...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(saving at today&apos;s price of a pack)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ...in %1 years: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting cigarettes is your best life insurance!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In very many ways, it&apos;s a decision you can live with!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit date is before the start date?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cigarette(s) not smoked</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s) (%1 cigs) not smoked</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) &apos;time / life saved&apos;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) &apos;time / life saved&apos;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) &apos;time / life saved&apos;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) &apos;time / life saved&apos;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) &apos;time / life saved&apos;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) &apos;time / life saved&apos;</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s Milestones and Statistics as of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minutes per cigarette could not be saved. Check that the file %1 can be written and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start date could not be saved. Check that the file %1 can be written and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Enter the date you started smoking as MM/DD/YYYY, or as MM/DD/YYYY HH:MM:SS with one space between the year and the hour. The start date stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To find a different milestone unique for %1&apos;s quit date and smoking habit, click an option below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Pension for Quitting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Quit Stats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes. Type the minutes one cigarette takes, such as 10 or 7.5, or choose Skip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the date you started smoking. If you don&apos;t know for sure, just guess.<byte value="xd"/><byte value="xd"/>The date format is MM/DD/YYYY. This means that for April 5th, 1995 you would enter 04/05/1995. If you enter another format, it won&apos;t work.<byte value="xd"/><byte value="xd"/>If you want to put in a start time, the format is MM/DD/YYYY HH:MM:SS with one space between the year and the hour.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the date you started smoking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a day to celebrate!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Default Start Date!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a displayed name for whom to collect milestones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All information has been sent to the printer.<byte value="xd"/>
<byte value="xd"/>
If you have any difficulty printing, copy the information to the clipboard, paste it into your favorite word processor and print it from there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem occurred while trying to print. Unable to print. If you continue to have difficulty printing, copy the information to the clipboard, paste it into your favorite word processor and print it from there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard is ready. Go to any word processor and click on Edit then Paste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minutes per cigarette are too large to be stored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To find a different milestone unique for your quit date and smoking habit, click an option below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Cigarettes Not Smoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wow - too much! Outside of calculation limits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside of calculation limits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You enter the amount of %1 to target since quitting and the result will be calculated based on your quit date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many %1 from the time you quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 from when you quit: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You enter the target number of cigarettes not smoked, the date you obtain this will be calculated based on your quit date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many cigarettes not smoked?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You enter the amount of money you want to save by quitting cigarettes. The date this can be achieved will be calculated based on your quit date and smoking habit. Compound interest not (yet) shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much money to be saved?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>last year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your pulse and your blood pressure come down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The carbon monoxide that smoke leaves in your blood is back down to a normal level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 to 12 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blood flows better through your body, and your lungs work better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 to 9 months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cough less, and you run short of breath less often.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is down to about half a smoker&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 to 15 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Somewhere in these years your risk of a stroke comes down to a non-smoker&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your risk of lung cancer is about half a smoker&apos;s. Cancers of the mouth, throat, oesophagus, bladder, cervix and pancreas grow less likely too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is now that of a non-smoker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 milestones from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new milestone, reached on %1. Well done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 milestones reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to save the notification setting. It holds until the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cigarettes not smoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s Progress as of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, next milestone: %1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, after %2 at %3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The figures of this person cannot be calculated. Please correct the quit data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cigarettes to the next milestone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money to the next milestone</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cigarette(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cigarettes until the quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money until the quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 quits in %2, on %3 at %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until the quit: %1 cigarettes and %2 a day, %3 and %4 in all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 until the quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World Health Organization, fact sheet “Health benefits of smoking cessation”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>stats</name>
    <message numerus="yes">
        <source>%n Year(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Month(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Week(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Hour(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yr(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mo(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Wk(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Hr(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Min(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sec(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Larkwell draws its cloud background from a picture called clouds.bmp in its data folder:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>The program comes with one. Put a copy of clouds.bmp in that folder and the classic cloud background appears the next time Larkwell starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; was not found in the data folder:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is not a regular file, so the background colour is used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is too large for a background picture, so the background colour is used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is not a BMP picture that can be read, so the background colour is used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feeling Desperate? More Decimal Points!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less Decimal Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feeling Desperate? More Decimal Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Not Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No group time totals until everyone in the group has quit smoking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mixed currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time / Life saved by not smoking is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each cigarette takes away, on average, 10 minutes from your lifespan.<byte value="xd"/>Life saved is usually 10 minutes for each cigarette you haven&apos;t smoked.<byte value="xd"/><byte value="xd"/>Time saved is the amount of time you wasted smoking cigarettes. Each smoker is different but on average it takes 5 to 10 minutes to smoke a cigarette, often at the exclusion of many other activities.<byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s setting has been changed to %2 minutes per cigarette!<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to change %1&apos;s time / life saved calculation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Time / Life saved&apos; is a calculation which tries to show how much longer you will live or how much more time you have because you quit cigarettes. The CDC says that the average smoker dies 7 years earlier than the average non-smoker.<byte value="xd"/><byte value="xd"/>For life saved, the program default assumes that the average smoker starts at age 17, smokes 20 cigarettes a day for 50 years and dies at age 67, roughly 7 years earlier than the average non-smoker.<byte value="xd"/><byte value="xd"/>Spread out over a lifetime, the average cigarette is then calculated to cost 10 minutes of life.<byte value="xd"/><byte value="xd"/>For time saved, the average smoker takes 5 to 10 minutes to smoke a cigarette, often at the exclusion of other activities.<byte value="xd"/><byte value="xd"/>Some people are over and under average. You can adjust the number of minutes to compensate.<byte value="xd"/><byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larkwell - Time / Life Saved Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nobody selected. Please select a name above for the life saved calculation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Time / Life Saved&apos; Explained...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
