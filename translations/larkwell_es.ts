<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Return</source>
        <translation type="vanished">Volver</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Larkwell cannot tell where to keep its data: neither XDG_DATA_HOME nor HOME is an absolute path.</source>
        <translation>Larkwell no sabe dónde guardar sus datos: ni XDG_DATA_HOME ni HOME es una ruta absoluta.</translation>
    </message>
    <message>
        <source>Larkwell cannot create its data folder: %1.</source>
        <translation>Larkwell no puede crear su carpeta de datos: %1.</translation>
    </message>
    <message>
        <source>Larkwell cannot open the data folder %1: %2.</source>
        <translation>Larkwell no puede abrir la carpeta de datos %1: %2.</translation>
    </message>
</context>
<context>
    <name>LeftOutNote</name>
    <message>
        <source>%1 cannot be stored and was left out</source>
        <translation>%1 no se puede guardar y se ha omitido</translation>
    </message>
    <message>
        <source>%1 other characters</source>
        <translation>%1 caracteres más</translation>
    </message>
    <message>
        <source>%1 and %2 cannot be stored and were left out</source>
        <translation>%1 y %2 no se pueden guardar y se han omitido</translation>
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
        <translation type="vanished">(desconocido)</translation>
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
        <translation>La copia no se ha restaurado: %1. Tus archivos siguen como estaban.</translation>
    </message>
    <message>
        <source>The backup was not restored: %1, and the files could not all be put back; Larkwell completes or undoes the restore when it next starts, and %2 holds your files as they were.</source>
        <translation>La copia no se ha restaurado: %1, y no se han podido devolver todos los archivos; Larkwell completa o deshace la restauración la próxima vez que se inicie, y %2 guarda tus archivos tal como estaban.</translation>
    </message>
    <message>
        <source>This backup was taken %1.<byte value="xd"/>People: %2<byte value="xd"/>Journal entries: %3<byte value="xd"/><byte value="xd"/>Restoring it replaces every data file. Your files as they are now are kept in the backups folder first. Restore this backup?</source>
        <translation>Esta copia es del %1.<byte value="xd"/>Personas: %2<byte value="xd"/>Entradas del diario: %3<byte value="xd"/><byte value="xd"/>Restaurarla sustituye todos los archivos de datos. Tus archivos actuales se guardan antes en la carpeta de copias. ¿Restaurar esta copia?</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
</context>
<context>
    <name>clipboard</name>
    <message>
        <source>Show time not smoked</source>
        <translation>Tiempo sin fumar</translation>
    </message>
    <message>
        <source>Time not smoked has already been included.</source>
        <translation>El tiempo sin fumar ya está incluido.</translation>
    </message>
    <message>
        <source>Show cigarettes not smoked</source>
        <translation>Cigarrillos no fumados</translation>
    </message>
    <message>
        <source>Cigarettes not smoked has already been included.</source>
        <translation>Los cigarrillos no fumados ya están incluidos.</translation>
    </message>
    <message>
        <source>Show money saved</source>
        <translation>Dinero ahorrado</translation>
    </message>
    <message>
        <source>Money saved has already been included.</source>
        <translation>El dinero ahorrado ya está incluido.</translation>
    </message>
    <message>
        <source>Quit date and time</source>
        <translation>Fecha y hora del abandono</translation>
    </message>
    <message>
        <source>The quit date and time have already been included.</source>
        <translation>La fecha y la hora del abandono ya están incluidas.</translation>
    </message>
    <message>
        <source>Current date and time</source>
        <translation>Fecha y hora actuales</translation>
    </message>
    <message>
        <source>The current date and time have already been included.</source>
        <translation>La fecha y la hora actuales ya están incluidas.</translation>
    </message>
    <message>
        <source>Start date and time</source>
        <translation>Fecha y hora de inicio</translation>
    </message>
    <message>
        <source>The start date and time have already been included.</source>
        <translation>La fecha y la hora de inicio ya están incluidas.</translation>
    </message>
    <message>
        <source>Time / Life Saved per minute</source>
        <translation>Tiempo / vida por minuto</translation>
    </message>
    <message>
        <source>The time / life saved per minute has already been included.</source>
        <translation>El tiempo / vida ganados por minuto ya está incluido.</translation>
    </message>
    <message>
        <source>Show time / life saved</source>
        <translation>Tiempo / vida ganados</translation>
    </message>
    <message>
        <source>Time / Life saved has already been included.</source>
        <translation>El tiempo / vida ganados ya está incluido.</translation>
    </message>
    <message>
        <source>Clipboard settings for %1</source>
        <translation>Portapapeles de %1</translation>
    </message>
    <message>
        <source>Enter text for %1&apos;s clipboard here...</source>
        <translation>Escribe aquí el texto del portapapeles de %1...</translation>
    </message>
    <message>
        <source>%1&apos;s clipboard now looks like this...</source>
        <translation>Así queda ahora el portapapeles de %1...</translation>
    </message>
    <message>
        <source>This feature allows you to &apos;paste&apos; information from Larkwell into other windows programs.</source>
        <translation>Esta función te permite «pegar» información de Larkwell en otros programas.</translation>
    </message>
    <message>
        <source>It&apos;s best to &apos;play around&apos; to see how this feature works.</source>
        <translation>Lo mejor es probar para ver cómo funciona.</translation>
    </message>
    <message>
        <source>What do you do?</source>
        <translation>¿Qué hay que hacer?</translation>
    </message>
    <message>
        <source>Enter whatever you want to say in the top white box. To include information from the program, click on an underlined option at the left. The &lt;variable&gt; for this option is entered into the white box but the orange box shows you what the clipboard really looks like.</source>
        <translation>Escribe lo que quieras decir en el recuadro blanco de arriba. Para incluir información del programa, haz clic en una opción subrayada de la izquierda. La &lt;variable&gt; de esa opción se escribe en el recuadro blanco, y el recuadro naranja muestra cómo queda de verdad el portapapeles.</translation>
    </message>
    <message>
        <source>When you copy information to the clipboard, the &lt;variable&gt; is automatically updated with the most current information.</source>
        <translation>Al copiar al portapapeles, cada &lt;variable&gt; se actualiza con la información más reciente.</translation>
    </message>
    <message>
        <source>Remember to save your settings when you are done.</source>
        <translation>Recuerda guardar los ajustes al terminar.</translation>
    </message>
    <message>
        <source>If you get lost, click on default settings to return to the original settings.</source>
        <translation>Si te pierdes, haz clic en un ajuste predeterminado para volver a los ajustes originales.</translation>
    </message>
    <message>
        <source>Unable to save the file</source>
        <translation>No se pudo guardar el archivo</translation>
    </message>
    <message>
        <source>Nobody is currently selected.<byte value="xd"/>Click on a name above to change the clipboard configuration.</source>
        <translation>No hay nadie elegido.<byte value="xd"/>Haz clic en un nombre de arriba para cambiar el portapapeles.</translation>
    </message>
    <message>
        <source>Larkwell - Clipboard Help</source>
        <translation>Larkwell - Ayuda del portapapeles</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>The following information has been copied to the clipboard...</source>
        <translation>Se ha copiado al portapapeles la siguiente información...</translation>
    </message>
    <message>
        <source> (...continued into the clipboard)</source>
        <translation> (...continúa en el portapapeles)</translation>
    </message>
    <message>
        <source>The clipboard settings file %1 could not be created. Check that the data folder can be written and try again.</source>
        <translation>No se pudo crear el archivo de ajustes del portapapeles %1. Comprueba que se puede escribir en la carpeta de datos y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The clipboard settings file %1 cannot be read, so nothing was copied. The file has been left as it is: check that you may read it, or change the settings and save them to replace it.</source>
        <translation>No se puede leer el archivo de ajustes del portapapeles %1, así que no se ha copiado nada. El archivo se ha dejado como estaba: comprueba que puedes leerlo, o cambia los ajustes y guárdalos para sustituirlo.</translation>
    </message>
    <message>
        <source>Nobody is currently selected.<byte value="xd"/>Click on a name above to copy their information to the clipboard.</source>
        <translation>No hay nadie elegido.<byte value="xd"/>Haz clic en un nombre de arriba para copiar su información al portapapeles.</translation>
    </message>
    <message>
        <source>Larkwell - Clipboard setting</source>
        <translation>Larkwell - Portapapeles</translation>
    </message>
    <message>
        <source>To copy the above information into another windows program, simply go to that program and click EDIT and then PASTE.</source>
        <translation>Para copiar esta información en otro programa, ve a ese programa y elige EDICIÓN y luego PEGAR.</translation>
    </message>
    <message>
        <source>The text could not be put on the clipboard. Please try again.</source>
        <translation>No se pudo poner el texto en el portapapeles. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Group Totals:</source>
        <translation>Totales del grupo:</translation>
    </message>
    <message>
        <source>Cigarettes not smoked: %1</source>
        <translation>Cigarrillos no fumados: %1</translation>
    </message>
    <message>
        <source>Money saved: %1</source>
        <translation>Dinero ahorrado: %1</translation>
    </message>
    <message>
        <source>This group has not smoked for a combined total of %1</source>
        <translation>Este grupo lleva sin fumar un total conjunto de %1</translation>
    </message>
    <message>
        <source>The group clipboard now holds:</source>
        <translation>El portapapeles del grupo contiene ahora:</translation>
    </message>
    <message>
        <source>%1&apos;s clipboard settings not found. Change the settings, save them and try again.</source>
        <translation>No se encontraron los ajustes del portapapeles de %1. Cambia los ajustes, guárdalos y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The clipboard template was changed by another computer or program while this window was open, and that version stays. Yours was kept as %1. Save again to replace the other version with yours.</source>
        <translation>Otro ordenador u otro programa cambió la plantilla del portapapeles mientras esta ventana estaba abierta, y esa versión se queda. La tuya se ha guardado como %1. Vuelve a guardar para sustituir la otra versión por la tuya.</translation>
    </message>
</context>
<context>
    <name>cravings</name>
    <message>
        <source>Waking up</source>
        <translation>Al despertar</translation>
    </message>
    <message>
        <source>Coffee or tea</source>
        <translation>Café o té</translation>
    </message>
    <message>
        <source>After a meal</source>
        <translation>Después de comer</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Estrés</translation>
    </message>
    <message>
        <source>Boredom</source>
        <translation>Aburrimiento</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Al volante</translation>
    </message>
    <message>
        <source>With smokers</source>
        <translation>Con fumadores</translation>
    </message>
    <message>
        <source>Phone or screen</source>
        <translation>Teléfono o pantalla</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Triggers:</source>
        <translation>Desencadenantes:</translation>
    </message>
    <message>
        <source>Mean intensity per week:</source>
        <translation>Intensidad media por semana:</translation>
    </message>
    <message>
        <source>(%1 week without cravings)</source>
        <translation>(%1 semana sin antojos)</translation>
    </message>
    <message>
        <source>(%1 weeks without cravings)</source>
        <translation>(%1 semanas sin antojos)</translation>
    </message>
    <message>
        <source>week %1 %2</source>
        <translation>semana %1 %2</translation>
    </message>
    <message>
        <source>The quit date of this person cannot be read.</source>
        <translation>No se puede leer la fecha de abandono de esta persona.</translation>
    </message>
    <message>
        <source>This attempt begins on %1.</source>
        <translation>Este intento empieza el %1.</translation>
    </message>
    <message>
        <source>Cravings since the quit on %1: %2, %3 slip.</source>
        <translation>Antojos desde el abandono del %1: %2, %3 desliz.</translation>
    </message>
    <message>
        <source>Cravings since the quit on %1: %2, %3 slips.</source>
        <translation>Antojos desde el abandono del %1: %2, %3 deslices.</translation>
    </message>
    <message>
        <source>Cravings per day: %1 on average, %2 today.</source>
        <translation>Antojos al día: %1 de media, %2 hoy.</translation>
    </message>
    <message>
        <source>Please select a person above.</source>
        <translation>Elige una persona arriba.</translation>
    </message>
    <message>
        <source>Cravings this week against the first week: the attempt has not begun.</source>
        <translation>Antojos esta semana frente a la primera: el intento no ha empezado.</translation>
    </message>
    <message>
        <source>Cravings this week against the first week: %1, this is the first week.</source>
        <translation>Antojos esta semana frente a la primera: %1, es la primera semana.</translation>
    </message>
    <message>
        <source>Cravings this week against the first week: %1 against %2.</source>
        <translation>Antojos esta semana frente a la primera: %1 frente a %2.</translation>
    </message>
    <message>
        <source>Longest attempt: none yet.</source>
        <translation>Intento más largo: ninguno todavía.</translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation>menos de un minuto</translation>
    </message>
    <message>
        <source>Longest attempt: %1 (%2 to now, the current one).</source>
        <translation>Intento más largo: %1 (del %2 hasta ahora, el actual).</translation>
    </message>
    <message>
        <source>Longest attempt: %1 (%2 to %3).</source>
        <translation>Intento más largo: %1 (del %2 al %3).</translation>
    </message>
    <message>
        <source>Total smoke-free time over all attempts: none yet.</source>
        <translation>Tiempo sin fumar en todos los intentos: ninguno todavía.</translation>
    </message>
    <message>
        <source>Total smoke-free time over all attempts: %1.</source>
        <translation>Tiempo sin fumar en todos los intentos: %1.</translation>
    </message>
    <message>
        <source>You smoked. What would you like to do with your quit date?</source>
        <translation>Has fumado. ¿Qué quieres hacer con tu fecha de abandono?</translation>
    </message>
    <message>
        <source>Keep my quit date: one slip does not undo my progress.</source>
        <translation>Mantener mi fecha: un desliz no borra mi progreso.</translation>
    </message>
    <message>
        <source>Start a new attempt now.</source>
        <translation>Empezar un nuevo intento ahora.</translation>
    </message>
    <message>
        <source>Breathe in...</source>
        <translation>Inspira...</translation>
    </message>
    <message>
        <source>Breathe out...</source>
        <translation>Espira...</translation>
    </message>
    <message>
        <source>Did the craving pass?</source>
        <translation>¿Se ha pasado el antojo?</translation>
    </message>
    <message>
        <source>Mean intensity per week.</source>
        <translation>Intensidad media por semana.</translation>
    </message>
    <message>
        <source>%1 week without cravings.</source>
        <translation>%1 semana sin antojos.</translation>
    </message>
    <message>
        <source>%1 weeks without cravings.</source>
        <translation>%1 semanas sin antojos.</translation>
    </message>
    <message>
        <source>Week %1: no cravings.</source>
        <translation>Semana %1: sin antojos.</translation>
    </message>
    <message>
        <source>Week %1: mean intensity %2.</source>
        <translation>Semana %1: intensidad media %2.</translation>
    </message>
    <message>
        <source>The slip could not be logged: %1 Nothing was changed.</source>
        <translation>No se ha podido anotar el desliz: %1 No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>A new attempt must begin after the current one, which begins on %1. Nothing was changed.</source>
        <translation>Un nuevo intento debe empezar después del actual, que empieza el %1. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The current attempt cannot be ended, because its figures cannot be calculated. Please correct the quit data. Nothing was changed.</source>
        <translation>No se puede terminar el intento actual porque no se pueden calcular sus cifras. Corrige los datos de abandono. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>The slip could not be logged whole: %1. Larkwell completes or undoes it when it next starts.</source>
        <translation>No se ha podido anotar el desliz entero: %1. Larkwell lo completa o lo deshace la próxima vez que se inicie.</translation>
    </message>
</context>
<context>
    <name>data</name>
    <message>
        <source>A line of this text is longer than 1,048,576 characters, more than Larkwell can read back, so it has not been saved. Break it into shorter lines and try again.</source>
        <translation>Una línea de este texto tiene más de 1.048.576 caracteres, más de lo que Larkwell puede volver a leer, así que no se ha guardado. Divídela en líneas más cortas y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>entry</name>
    <message>
        <source>Entering information is as easy as 1-2-3!</source>
        <translation>¡Introducir los datos es tan fácil como contar 1, 2, 3!</translation>
    </message>
    <message>
        <source>1. Simply select a row. For new info, select a row without a name. To change info, select a name.</source>
        <translation>1. Selecciona una fila. Para datos nuevos, una fila sin nombre; para cambiarlos, un nombre.</translation>
    </message>
    <message>
        <source>2. At step 2 below, enter the information for the row or change the info. If the info you want to enter is not in the drop down list, simply highlight the area and use your keyboard to enter the information. Be sure to keep the same date and time formats. If you quit smoking on April 2nd, 1956, then simply enter &apos;04/02/1956&apos;. If you quit at 8:30am then enter 08:30:00. For 8:30pm you would enter 20:30:00.</source>
        <translation>2. En el paso 2, escribe los datos de la fila o cámbialos. Si el valor que buscas no está en la lista, selecciona el campo y escríbelo con el teclado. Mantén el mismo formato de fecha y hora: si dejaste de fumar el 2 de abril de 1956, escribe «02/04/1956». Si fue a las 8:30 de la mañana, escribe 08:30:00; a las 8:30 de la tarde, 20:30:00.</translation>
    </message>
    <message>
        <source>3. When done, click accept to save the info or cancel to discard. Deleting a persons name removes them from the list.</source>
        <translation>3. Al terminar, pulsa Aceptar para guardar o Cancelar para descartar. Borrar el nombre de una persona la quita de la lista.</translation>
    </message>
    <message>
        <source>If you enter a future quit date, the program will count time the time until you do quit, displaying the number of cigarettes yet to smoke and how much money it will cost you.</source>
        <translation>Si escribes una fecha futura, el programa cuenta el tiempo que falta hasta que lo dejes y muestra cuántos cigarrillos te quedan por fumar y cuánto te costarán.</translation>
    </message>
    <message>
        <source>Currency - The currency symbol allows you to mix currency for different people you may have entered.</source>
        <translation>Moneda – El símbolo de moneda permite que cada persona tenga su propia moneda.</translation>
    </message>
    <message>
        <source>If you leave out the name, the information will not be saved or displayed!</source>
        <translation>¡Sin nombre, los datos no se guardan ni se muestran!</translation>
    </message>
    <message>
        <source>LARKWELL - Help on Entering Information</source>
        <translation>LARKWELL - Ayuda para introducir datos</translation>
    </message>
    <message>
        <source>The quit data could not be saved, because %1 cannot be read. Check that file and try again.</source>
        <translation>No se han podido guardar los datos de abandono porque no se puede leer %1. Comprueba ese archivo y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The quit data could not be saved, because %1 could not be read when Larkwell started, and saving now would overwrite the people in it. Close Larkwell, check that file, and start Larkwell again.</source>
        <translation>No se han podido guardar los datos de abandono porque %1 no se pudo leer al iniciar Larkwell, y guardar ahora sobrescribiría las personas que contiene. Cierra Larkwell, comprueba ese archivo y vuelve a iniciar Larkwell.</translation>
    </message>
    <message>
        <source>The quit data could not be saved whole: %1. Larkwell completes or undoes the change when it next starts. Check that %2 can be written.</source>
        <translation>No se han podido guardar enteros los datos de abandono: %1. Larkwell completa o deshace el cambio la próxima vez que se inicie. Comprueba que se puede escribir en %2.</translation>
    </message>
    <message>
        <source>You must enter at least one name to calculate. Otherwise, there&apos;s nothing to do. Exit program?</source>
        <translation>Escribe al menos un nombre para poder calcular. Si no, no hay nada que hacer. ¿Salir del programa?</translation>
    </message>
    <message>
        <source>The quit data could not be saved. Check that the data folder can be written and try again.</source>
        <translation>No se han podido guardar los datos de abandono. Comprueba que se puede escribir en la carpeta de datos y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Did the price change today?</source>
        <translation>¿Ha cambiado hoy el precio?</translation>
    </message>
    <message>
        <source>Yes, from today on</source>
        <translation>Sí, desde hoy</translation>
    </message>
    <message>
        <source>No, correct it since the quit</source>
        <translation>No, corregirlo desde el abandono</translation>
    </message>
</context>
<context>
    <name>info</name>
    <message>
        <source>Larkwell is written by people who quit smoking, for people who quit smoking. It is free: copy it and give it to anyone it may help.</source>
        <translation>Larkwell lo escriben personas que dejaron de fumar para personas que dejan de fumar. Es gratuito: cópialo y dáselo a quien le pueda ayudar.</translation>
    </message>
    <message>
        <source>Every figure here is an estimate, made to encourage you. None of it is medical advice: for help with quitting or with your health, ask a doctor or a pharmacist.</source>
        <translation>Cada cifra es una estimación para animarte, no un consejo médico. Para dejarlo o por tu salud, consulta a un médico o a un farmacéutico.</translation>
    </message>
    <message>
        <source>Note: This version is old. A newer one may be available from where you got this copy.</source>
        <translation>Nota: esta versión es antigua. Puede haber una más reciente donde conseguiste esta copia.</translation>
    </message>
    <message>
        <source>Note: This version is old. Free updates can be obtained at %1</source>
        <translation>Nota: esta versión es antigua. Hay actualizaciones gratuitas en %1</translation>
    </message>
    <message>
        <source>If you would like to help translate this program into your native language, please contact the author for details.</source>
        <translation>Si quieres ayudar a traducir este programa a tu idioma, ponte en contacto con el autor.</translation>
    </message>
    <message>
        <source>Original version created March 22nd, 1998.</source>
        <translation>Versión original creada el 22 de marzo de 1998.</translation>
    </message>
    <message>
        <source>Created one day when I was having a nasty nicotine fit and needed to keep my fingers busy doing something else.</source>
        <translation>Creado un día en que tenía un ataque de nicotina terrible y necesitaba tener los dedos ocupados en otra cosa.</translation>
    </message>
    <message>
        <source>This is Larkwell %1, written in C++ with the Qt toolkit.</source>
        <translation>Esto es Larkwell %1, escrito en C++ con la biblioteca Qt.</translation>
    </message>
    <message>
        <source>Current version updated on %1</source>
        <translation>Versión actual actualizada el %1</translation>
    </message>
    <message>
        <source>Find the Usenet Newsgroup alt.support.stop-smoking (as3) or its website at<byte value="xd"/>  https://groups.google.com/g/alt.support.stop-smoking<byte value="xd"/><byte value="xd"/>American Cancer Society   - https://www.cancer.org<byte value="xd"/>  1-800-ACS-2345 (1-800-227-2345)<byte value="xd"/><byte value="xd"/>American Lung Association - https://www.lung.org<byte value="xd"/>  1-800-LUNGUSA (1-800-586-4872)<byte value="xd"/><byte value="xd"/>American Heart Association - https://www.heart.org<byte value="xd"/><byte value="xd"/>Centers for Disease Control - https://www.cdc.gov/tobacco<byte value="xd"/><byte value="xd"/></source>
        <translation>El grupo de noticias de Usenet alt.support.stop-smoking (as3), en inglés, y su sitio web:<byte value="xd"/>  https://groups.google.com/g/alt.support.stop-smoking<byte value="xd"/><byte value="xd"/>American Cancer Society   - https://www.cancer.org<byte value="xd"/><byte value="xd"/>American Lung Association - https://www.lung.org<byte value="xd"/><byte value="xd"/>American Heart Association - https://www.heart.org<byte value="xd"/><byte value="xd"/>Centers for Disease Control - https://www.cdc.gov/tobacco<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Support and References</source>
        <translation>Apoyo y referencias</translation>
    </message>
    <message>
        <source>Select an information subject at the above left.</source>
        <translation>Elige un tema arriba a la izquierda.</translation>
    </message>
    <message>
        <source>Presented by Larkwell</source>
        <translation>Presentado por Larkwell</translation>
    </message>
    <message>
        <source>The information has been copied to the clipboard.<byte value="xd"/>Go to your favorite word processor and press Edit then Paste.</source>
        <translation>La información se ha copiado al portapapeles.<byte value="xd"/>Abre tu procesador de textos y elige Edición y luego Pegar.</translation>
    </message>
    <message>
        <source>A future update to this program will take you directly to the web site.<byte value="xd"/><byte value="xd"/>The web address...<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>...has been copied to the clipboard.<byte value="xd"/><byte value="xd"/>Simply go to your browser&apos;s location field and paste in this address.</source>
        <translation>Una próxima versión de este programa te llevará directamente al sitio web.<byte value="xd"/><byte value="xd"/>La dirección web...<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>...se ha copiado al portapapeles.<byte value="xd"/><byte value="xd"/>Pégala en la barra de direcciones de tu navegador.</translation>
    </message>
</context>
<context>
    <name>journal</name>
    <message>
        <source>%1&apos;s Journal</source>
        <translation>Diario de %1</translation>
    </message>
    <message>
        <source>I quit %1 ago.</source>
        <translation>Lo dejé hace %1.</translation>
    </message>
    <message>
        <source>There was a problem trying to open the diary using WordPad or Write. Please make sure this program exists on your computer and that the journal, %1 also exists.</source>
        <translation>No se ha podido abrir el diario con WordPad o Write. Comprueba que ese programa está en tu ordenador y que el diario %1 existe.</translation>
    </message>
    <message>
        <source>There was an error while trying to find the programs WordPad or Write.<byte value="xd"/><byte value="xd"/>To modify the Journal, use a word processor to edit the file %1</source>
        <translation>No se han encontrado los programas WordPad ni Write.<byte value="xd"/><byte value="xd"/>Para cambiar el diario, edita el archivo %1 con un procesador de textos.</translation>
    </message>
    <message>
        <source>The journal could not be created. Check that the file %1 can be written in the data folder, then try again.</source>
        <translation>No se ha podido crear el diario. Comprueba que se puede escribir el archivo %1 en la carpeta de datos y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the journal for %1?</source>
        <translation>¿Seguro que quieres borrar el diario de %1?</translation>
    </message>
    <message>
        <source>The contents of %1&apos;s Journal has been erased.</source>
        <translation>Se ha borrado el contenido del diario de %1.</translation>
    </message>
    <message>
        <source>The journal could not be saved. Check that the file %1 can be written, then click Add to Journal again.</source>
        <translation>No se ha podido guardar el diario. Comprueba que se puede escribir el archivo %1 y vuelve a pulsar Añadir al diario.</translation>
    </message>
    <message>
        <source>The journal could not be erased. Check that the file %1 can be written, then try again.</source>
        <translation>No se ha podido borrar el diario. Comprueba que se puede escribir el archivo %1 y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Please select a person above for the journal entry.</source>
        <translation>Elige arriba una persona para la entrada del diario.</translation>
    </message>
    <message>
        <source>There is nothing to add!</source>
        <translation>¡No hay nada que añadir!</translation>
    </message>
    <message>
        <source>Journal has been updated</source>
        <translation>Se ha actualizado el diario</translation>
    </message>
    <message>
        <source>Journal Update</source>
        <translation>Diario actualizado</translation>
    </message>
    <message>
        <source>To modify and delete items from the Journal this program brings up the program Write or WordPad. You can then make any changes you desire. Be sure to save your changes (as plain text) when done.<byte value="xd"/><byte value="xd"/>Proceed?</source>
        <translation>Para cambiar o borrar entradas del diario, este programa abre Write o WordPad. Allí puedes hacer los cambios que quieras. No olvides guardarlos (como texto sin formato) al terminar.<byte value="xd"/><byte value="xd"/>¿Continuar?</translation>
    </message>
    <message>
        <source>Modifying Journal Entries</source>
        <translation>Cambiar entradas del diario</translation>
    </message>
    <message>
        <source>Deleting Journal!</source>
        <translation>¡Borrar el diario!</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::AboutWindow</name>
    <message>
        <source>About Larkwell</source>
        <translation>Acerca de Larkwell</translation>
    </message>
    <message>
        <source>Return to Larkwell</source>
        <translation>Volver a Larkwell</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::AutomaticBackups</name>
    <message>
        <source>the program&apos;s part that writes it, %1, is missing</source>
        <translation>falta la parte del programa que la escribe, %1</translation>
    </message>
    <message>
        <source>cannot start %1: %2</source>
        <translation>no se puede iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <translation>%1 se ha bloqueado</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2</source>
        <translation>%1 terminó con el código de salida %2</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::BackupWindow</name>
    <message>
        <source>Larkwell - Backup &amp; Export</source>
        <translation>Larkwell - Copia y exportación</translation>
    </message>
    <message>
        <source>Back up and restore</source>
        <translation>Copia de seguridad y restauración</translation>
    </message>
    <message>
        <source>&amp;Back Up Now...</source>
        <translation>&amp;Hacer copia ahora...</translation>
    </message>
    <message>
        <source>&amp;Restore From File...</source>
        <translation>&amp;Restaurar desde archivo...</translation>
    </message>
    <message>
        <source>&amp;Import JSON...</source>
        <translation>&amp;Importar JSON...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;JSON...</source>
        <translation>&amp;JSON...</translation>
    </message>
    <message>
        <source>&amp;CSV (spreadsheet)...</source>
        <translation>&amp;CSV (hoja de cálculo)...</translation>
    </message>
    <message>
        <source>&amp;Text (journals)...</source>
        <translation>&amp;Texto (diarios)...</translation>
    </message>
    <message>
        <source>Automatic backups (one a day)</source>
        <translation>Copias automáticas (una al día)</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Copias automáticas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Restore &amp;Selected</source>
        <translation>Restaurar &amp;selección</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Restore a backup</source>
        <translation>Restaurar una copia</translation>
    </message>
    <message>
        <source>Import a JSON export</source>
        <translation>Importar una exportación JSON</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Before a restore</source>
        <translation>Antes de restaurar</translation>
    </message>
    <message>
        <source>Back up all data to</source>
        <translation>Guardar copia de todos los datos en</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Haciendo copia...</translation>
    </message>
    <message>
        <source>Backed up and checked.</source>
        <translation>Copia hecha y comprobada.</translation>
    </message>
    <message>
        <source>The backup was written to %1 and checked.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>La copia se ha escrito en %1 y se ha comprobado.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>Restoring...</source>
        <translation>Restaurando...</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>Restaurado.</translation>
    </message>
    <message>
        <source>The backup was restored. Your files as they were before are kept in %1.</source>
        <translation>La copia se ha restaurado. Tus archivos tal como estaban antes se guardan en %1.</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportar a</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Exportando...</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportado a %1.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ChartPage</name>
    <message>
        <source>Table of the chart %1</source>
        <translation>Tabla del gráfico %1</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ChartTableModel</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ClipboardSettingsWindow</name>
    <message>
        <source>Changing Clipboard</source>
        <translation>Cambiar portapapeles</translation>
    </message>
    <message>
        <source>Click any of the below to add them to the clipboard settings.</source>
        <translation>Haz clic en un elemento para añadirlo al texto.</translation>
    </message>
    <message>
        <source>Adds the %1 to the clipboard text</source>
        <translation>Añade «%1» al texto del portapapeles</translation>
    </message>
    <message>
        <source>Enter text for clipboard here...</source>
        <translation>Escribe aquí el texto del portapapeles...</translation>
    </message>
    <message>
        <source>The clipboard now looks like this.</source>
        <translation>Así queda ahora el portapapeles.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel / Exit</source>
        <translation>Cancelar / Salir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Default Settings #1</source>
        <translation>Predeterminado 1</translation>
    </message>
    <message>
        <source>Default Settings #2</source>
        <translation>Predeterminado 2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ConflictMerger</name>
    <message>
        <source>The conflict copy %1 cannot be read (%2); it was left in place and nothing of it was merged.</source>
        <translation>La copia en conflicto %1 no se puede leer (%2); se ha dejado donde estaba y no se ha combinado nada de ella.</translation>
    </message>
    <message>
        <source>the computer &apos;%1&apos;</source>
        <translation>ordenador «%1»</translation>
    </message>
    <message>
        <source>the other computer (%1)</source>
        <translation>otro ordenador (%1)</translation>
    </message>
    <message>
        <source>The conflict copy %1 from %2 held nothing new; it was removed.</source>
        <translation>La copia en conflicto %1 del %2 no contenía nada nuevo; se ha eliminado.</translation>
    </message>
    <message>
        <source>1 journal entry from %1 was added to %2.</source>
        <translation>Se ha añadido 1 entrada del diario del %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n journal entries from %1 were added to %2.</source>
        <translation>
            <numerusform>Se ha añadido %n entrada del diario del %1 a %2.</numerusform>
            <numerusform>Se han añadido %n entradas del diario del %1 a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 craving from %1 was added to %2.</source>
        <translation>Se ha añadido 1 antojo del %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n cravings from %1 were added to %2.</source>
        <translation>
            <numerusform>Se ha añadido %n antojo del %1 a %2.</numerusform>
            <numerusform>Se han añadido %n antojos del %1 a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quit attempt from %1 was added to %2.</source>
        <translation>Se ha añadido 1 intento de dejarlo del %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n quit attempts from %1 were added to %2.</source>
        <translation>
            <numerusform>Se ha añadido %n intento de dejarlo del %1 a %2.</numerusform>
            <numerusform>Se han añadido %n intentos de dejarlo del %1 a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 earlier price from %1 was added to %2.</source>
        <translation>Se ha añadido 1 precio anterior del %1 a %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier prices from %1 were added to %2.</source>
        <translation>
            <numerusform>Se ha añadido %n precio anterior del %1 a %2.</numerusform>
            <numerusform>Se han añadido %n precios anteriores del %1 a %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The conflict copies could not be merged: %1</source>
        <translation>No se han podido combinar las copias en conflicto: %1</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::CravingsChart</name>
    <message>
        <source>Cravings per day</source>
        <translation>Antojos al día</translation>
    </message>
    <message>
        <source>, the last %1 days</source>
        <translation>, los últimos %1 días</translation>
    </message>
    <message>
        <source>The attempt has not begun.</source>
        <translation>El intento no ha empezado.</translation>
    </message>
    <message>
        <source>Cravings</source>
        <translation>Antojos</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Deslices</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::CravingsWindow</name>
    <message>
        <source>&amp;Waking up</source>
        <translation>Al &amp;despertar</translation>
    </message>
    <message>
        <source>&amp;Coffee or tea</source>
        <translation>&amp;Café o té</translation>
    </message>
    <message>
        <source>After a &amp;meal</source>
        <translation>Después de co&amp;mer</translation>
    </message>
    <message>
        <source>&amp;Alcohol</source>
        <translation>&amp;Alcohol</translation>
    </message>
    <message>
        <source>&amp;Stress</source>
        <translation>&amp;Estrés</translation>
    </message>
    <message>
        <source>&amp;Boredom</source>
        <translation>A&amp;burrimiento</translation>
    </message>
    <message>
        <source>&amp;Driving</source>
        <translation>Al &amp;volante</translation>
    </message>
    <message>
        <source>With smo&amp;kers</source>
        <translation>Con &amp;fumadores</translation>
    </message>
    <message>
        <source>&amp;Phone or screen</source>
        <translation>Teléfono o &amp;pantalla</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Otro</translation>
    </message>
    <message>
        <source>   intensity %1   </source>
        <translation>   intensidad %1   </translation>
    </message>
    <message>
        <source>   (slip, a new attempt began)</source>
        <translation>   (desliz, empezó un nuevo intento)</translation>
    </message>
    <message>
        <source>   (slip)</source>
        <translation>   (desliz)</translation>
    </message>
    <message>
        <source>Since %1 (this attempt)</source>
        <translation>Desde el %1 (este intento)</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 al %2</translation>
    </message>
    <message>
        <source>:
    %1, %2 cigarettes not smoked, %3 saved</source>
        <translation>:
    %1, %2 cigarrillos no fumados, %3 ahorrados</translation>
    </message>
    <message>
        <source>under a minute</source>
        <translation>menos de un minuto</translation>
    </message>
    <message>
        <source>%1&apos;s Cravings &amp; Slips</source>
        <translation>Antojos y deslices de %1</translation>
    </message>
    <message>
        <source>Log a craving: its intensity, what set it off, Enter</source>
        <translation>Anotar un antojo: su intensidad, qué lo provocó, Intro</translation>
    </message>
    <message>
        <source>Intensity:</source>
        <translation>Intensidad:</translation>
    </message>
    <message>
        <source>(1 mild to 5 very strong)</source>
        <translation>(1 leve a 5 muy fuerte)</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Desencadenante:</translation>
    </message>
    <message>
        <source>Tri&amp;gger details:</source>
        <translation>Deta&amp;lles del desencadenante:</translation>
    </message>
    <message>
        <source>Trigger details</source>
        <translation>Detalles del desencadenante</translation>
    </message>
    <message>
        <source>Not&amp;e:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;I smoked (a slip)</source>
        <translation>&amp;He fumado (un desliz)</translation>
    </message>
    <message>
        <source>&amp;Log craving</source>
        <translation>Anotar anto&amp;jo</translation>
    </message>
    <message>
        <source>&amp;Ride it out</source>
        <translation>A&amp;guantar</translation>
    </message>
    <message>
        <source>A craving usually passes within a few minutes: breathe with the circle for three of them.</source>
        <translation>Un antojo suele pasar en pocos minutos: respira con el círculo durante tres.</translation>
    </message>
    <message>
        <source>Breathing guide</source>
        <translation>Guía de respiración</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>&amp;Yes, it passed</source>
        <translation>&amp;Sí, se pasó</translation>
    </message>
    <message>
        <source>&amp;Not yet</source>
        <translation>&amp;Todavía no</translation>
    </message>
    <message>
        <source>Cravings, newest first</source>
        <translation>Antojos, los más recientes primero</translation>
    </message>
    <message>
        <source>Cravings per day</source>
        <translation>Antojos al día</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This attempt</source>
        <translation>Este intento</translation>
    </message>
    <message>
        <source>Choose how strong the craving is: 1 to 5.</source>
        <translation>Elige la fuerza del antojo: de 1 a 5.</translation>
    </message>
    <message>
        <source>Choose what set the craving off.</source>
        <translation>Elige qué provocó el antojo.</translation>
    </message>
    <message>
        <source>Logged at %1. A new attempt begins now.</source>
        <translation>Anotado a las %1. Ahora empieza un nuevo intento.</translation>
    </message>
    <message>
        <source>Logged at %1.</source>
        <translation>Anotado a las %1.</translation>
    </message>
    <message>
        <source>Ride it out: breathe with the circle</source>
        <translation>Aguantar: respira con el círculo</translation>
    </message>
    <message>
        <source>Intensity, 1 mild to 5 very strong</source>
        <translation>Intensidad, de 1 leve a 5 muy fuerte</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Desencadenante</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Ride it out: %1. Breathe with the circle.</source>
        <translation>Aguantar: %1. Respira con el círculo.</translation>
    </message>
    <message>
        <source>The ride is over.</source>
        <translation>Ya está: has aguantado.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) left.</source>
        <translation>
            <numerusform>Queda %n minuto.</numerusform>
            <numerusform>Quedan %n minutos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ride it out stopped.</source>
        <translation>Aguantar detenido.</translation>
    </message>
    <message>
        <source>The cravings were changed outside this window (by the sync or another program); the lists show them as they are now. What you entered here is kept.</source>
        <translation>Los antojos se han cambiado fuera de esta ventana (por la sincronización u otro programa); las listas los muestran tal como están ahora. Lo que has escrito aquí se conserva.</translation>
    </message>
    <message>
        <source>To log the craving with your answer, choose how strong it was, 1 to 5, and what set it off, then press Enter.</source>
        <translation>Para registrar el antojo con su respuesta, elija su intensidad, de 1 a 5, y qué lo provocó, y pulse Intro.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 seleccionado.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::DBusNotifications</name>
    <message>
        <source>Show Milestones</source>
        <translation>Mostrar logros</translation>
    </message>
    <message>
        <source>Show Larkwell</source>
        <translation>Mostrar Larkwell</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::EntryWindow</name>
    <message>
        <source>LARKWELL - Entering Your Quit Date</source>
        <translation>LARKWELL - Introducir la fecha de abandono</translation>
    </message>
    <message>
        <source>Enter quit dates (past, present or future). You MUST enter a name!</source>
        <translation>Fechas pasadas, actuales o futuras. ¡El nombre es OBLIGATORIO!</translation>
    </message>
    <message>
        <source>As easy as 1-2-3!</source>
        <translation>¡Tan fácil como 1-2-3!</translation>
    </message>
    <message>
        <source>Select a row here --&gt;</source>
        <translation>Elige una fila aquí --&gt;</translation>
    </message>
    <message>
        <source>...to put the new info here...</source>
        <translation>...para poner los datos aquí...</translation>
    </message>
    <message>
        <source>...when done click here! --&gt;</source>
        <translation>...¡y al terminar, haz clic aquí! --&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date Quit</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Cigs per day</source>
        <translation>Cig. al día</translation>
    </message>
    <message>
        <source>Cost per pack</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Delete Person Above</source>
        <translation>Borrar esta persona</translation>
    </message>
    <message>
        <source>Price history…</source>
        <translation>Historial de precios…</translation>
    </message>
    <message>
        <source>Lists and changes the earlier costs per pack of the selected person</source>
        <translation>Muestra y cambia los precios anteriores del paquete de la persona elegida</translation>
    </message>
    <message>
        <source>The date format is mm/dd/yyyy. Example: April 5th, 1998, would be 04/05/1998.</source>
        <translation>Formato de fecha: dd/mm/aaaa. Ejemplo: el 5 de abril de 1998 es 05/04/1998.</translation>
    </message>
    <message>
        <source>The time format is hh:mm:ss. Example: 8:30am is 08:30:00. 8:30pm is 20:30:00.</source>
        <translation>Formato de hora: hh:mm:ss. Ejemplo: 8:30 h es 08:30:00 y 20:30 h es 20:30:00.</translation>
    </message>
    <message>
        <source>If you enter a different date format this program may not be accurate.</source>
        <translation>Con otro formato de fecha, el programa puede no ser exacto.</translation>
    </message>
    <message>
        <source>Row %1, free</source>
        <translation>Fila %1, libre</translation>
    </message>
    <message>
        <source>Row %1, %2</source>
        <translation>Fila %1, %2</translation>
    </message>
    <message>
        <source>While this window was open, the quit data of %1 was changed in the data files by another computer or program, and here as well. The data files keep that other version; the one you entered was kept as %2, so that nothing is lost.</source>
        <translation>Mientras esta ventana estaba abierta, otro ordenador u otro programa cambió los datos de abandono de %1 en los archivos de datos, y aquí también. Los archivos de datos conservan esa otra versión; la que has escrito se ha guardado como %2, para que no se pierda nada.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::FileDialogs</name>
    <message>
        <source>Look in</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Tipo de archivos</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::GroupChartPage</name>
    <message>
        <source>&amp;Span:</source>
        <translation>Peri&amp;odo:</translation>
    </message>
    <message>
        <source>Since the first quit</source>
        <translation>Desde el primer abandono</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>El último año</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>El último mes</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::HeadlinePanel</name>
    <message>
        <source>Your progress</source>
        <translation>Tu progreso</translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation>Dinero ahorrado</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Cigarrillos no fumados</translation>
    </message>
    <message>
        <source>Time / Life Saved</source>
        <translation>Tiempo / vida ganados</translation>
    </message>
    <message>
        <source>Next milestone</source>
        <translation>Próximo logro</translation>
    </message>
    <message>
        <source>%1 quits in:</source>
        <translation>%1 lo deja dentro de:</translation>
    </message>
    <message>
        <source>Still to spend before the quit</source>
        <translation>Por gastar antes del abandono</translation>
    </message>
    <message>
        <source>Still to smoke before the quit</source>
        <translation>Por fumar antes del abandono</translation>
    </message>
    <message>
        <source>%1 has not smoked for:</source>
        <translation>%1 lleva sin fumar:</translation>
    </message>
    <message>
        <source>on %1, in %2</source>
        <translation>el %1, dentro de %2</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::InformationWindow</name>
    <message>
        <source>If you like this program, be sure you have the most current version by checking the website below.  Free downloads are available at</source>
        <translation>Si te gusta este programa, comprueba que tienes la versión más reciente en el sitio web de abajo. Descarga gratuita en</translation>
    </message>
    <message>
        <source>Qutting 101 - Information - Larkwell</source>
        <translation>Dejar de fumar: lo básico - Información - Larkwell</translation>
    </message>
    <message>
        <source>The number of Americans who have died of smoking related causes since you started this program.</source>
        <translation>El número de estadounidenses muertos por causas relacionadas con el tabaco desde que abriste este programa.</translation>
    </message>
    <message>
        <source>599 Ingredients Found in Cigarettes</source>
        <translation>599 ingredientes de los cigarrillos</translation>
    </message>
    <message>
        <source>Some Health Benefits From Quitting</source>
        <translation>Algunos beneficios de dejarlo</translation>
    </message>
    <message>
        <source>Low-tar cigarettes are safer?</source>
        <translation>¿Son más seguros los light?</translation>
    </message>
    <message>
        <source>Some famous dead smokers and chewers</source>
        <translation>Fumadores famosos fallecidos</translation>
    </message>
    <message>
        <source>Cigarette Smoking-Related Mortality</source>
        <translation>Mortalidad por tabaco</translation>
    </message>
    <message>
        <source>Copy Above Info to Clipboard</source>
        <translation>Copiar esta información</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Copies this web address to the clipboard</source>
        <translation>Copia esta dirección web al portapapeles</translation>
    </message>
    <message>
        <source>Closes the information window</source>
        <translation>Cierra la ventana de información</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::JournalWindow</name>
    <message>
        <source>New Journal Entry</source>
        <translation>Nueva entrada</translation>
    </message>
    <message>
        <source>View Journal</source>
        <translation>Ver diario</translation>
    </message>
    <message>
        <source>Edit / Delete Entry</source>
        <translation>Editar / borrar</translation>
    </message>
    <message>
        <source>Delete Journal</source>
        <translation>Borrar diario</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Click here to insert </source>
        <translation>Haz clic aquí para insertar </translation>
    </message>
    <message>
        <source>Add to Journal</source>
        <translation>Añadir al diario</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Click the date to view entry</source>
        <translation>Haz clic en la fecha para ver la entrada</translation>
    </message>
    <message>
        <source>Dates of the entries</source>
        <translation>Fechas de las entradas</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>Entrada del diario</translation>
    </message>
    <message>
        <source>New journal entry</source>
        <translation>Nueva entrada del diario</translation>
    </message>
    <message>
        <source>Opens the journal file in the text editor</source>
        <translation>Abre el archivo del diario en el editor de texto</translation>
    </message>
    <message>
        <source>Closes the journal</source>
        <translation>Cierra el diario</translation>
    </message>
    <message>
        <source>Inserts the sentence beside it into the entry</source>
        <translation>Inserta la frase de al lado en la entrada</translation>
    </message>
    <message>
        <source>Inserts this sentence into the entry</source>
        <translation>Inserta esta frase en la entrada</translation>
    </message>
    <message>
        <source>Drops the new entry</source>
        <translation>Descarta la nueva entrada</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::LabelGrid</name>
    <message>
        <source>Row %1, free</source>
        <translation>Fila %1, libre</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation type="vanished">%1, seleccionada</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::LineLimitedEdit</name>
    <message>
        <source>The paste was not added: a line can hold at most %1 characters</source>
        <translation>No se ha pegado el texto: una línea admite como máximo %1 caracteres</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::MainWindow</name>
    <message>
        <source>Change Quit Data</source>
        <translation>Cambiar datos de abandono</translation>
    </message>
    <message>
        <source>Add, change or delete the people and their quit data</source>
        <translation>Añadir, cambiar o borrar personas y sus datos de abandono</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Copies the selected person&apos;s clipboard text</source>
        <translation>Copia el texto de portapapeles de la persona elegida</translation>
    </message>
    <message>
        <source>Copy Group Clipboard</source>
        <translation>Copiar grupo</translation>
    </message>
    <message>
        <source>Copies the clipboard text of every person, one after another</source>
        <translation>Copia el texto de portapapeles de cada persona, uno tras otro</translation>
    </message>
    <message>
        <source>Change Clipboard</source>
        <translation>Cambiar texto</translation>
    </message>
    <message>
        <source>Edit the clipboard text of the selected person</source>
        <translation>Editar el texto de portapapeles de la persona elegida</translation>
    </message>
    <message>
        <source>Shows the figures with more or fewer decimal places</source>
        <translation>Muestra las cifras con más o menos decimales</translation>
    </message>
    <message>
        <source>Click Here For Your Personal Milestones!</source>
        <translation>¡Haz clic aquí para ver tus logros!</translation>
    </message>
    <message>
        <source>Milestones, target calculators and reports for the selected person</source>
        <translation>Logros, cálculo de metas e informes de la persona elegida</translation>
    </message>
    <message>
        <source>Change Background Color</source>
        <translation>Cambiar color de fondo</translation>
    </message>
    <message>
        <source>Why no cloud background?</source>
        <translation>¿Sin fondo de nubes?</translation>
    </message>
    <message>
        <source>Quitting 101 (Info)</source>
        <translation>Lo básico (Info)</translation>
    </message>
    <message>
        <source>Facts about smoking and quitting</source>
        <translation>Datos sobre el tabaco y el abandono</translation>
    </message>
    <message>
        <source>Time / Life Saved</source>
        <translation>Tiempo / vida ganados</translation>
    </message>
    <message>
        <source>How much time of life the selected person has saved</source>
        <translation>Cuánto tiempo de vida ha ganado la persona elegida</translation>
    </message>
    <message>
        <source>Progress Charts</source>
        <translation>Gráficos de progreso</translation>
    </message>
    <message>
        <source>Charts of the selected person&apos;s progress and the group totals</source>
        <translation>Gráficos del progreso de la persona elegida y de los totales del grupo</translation>
    </message>
    <message>
        <source>Cravings &amp; Slips</source>
        <translation>Antojos y deslices</translation>
    </message>
    <message>
        <source>Log a craving or a slip of the selected person, or ride a craving out</source>
        <translation>Anotar un antojo o un desliz de la persona elegida, o aguantar un antojo</translation>
    </message>
    <message>
        <source>Backup &amp; Export</source>
        <translation>Copia y exportar</translation>
    </message>
    <message>
        <source>Back up, restore or export the program&apos;s files</source>
        <translation>Hacer copia, restaurar o exportar los archivos del programa</translation>
    </message>
    <message>
        <source>Journal Entry</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>The selected person&apos;s journal</source>
        <translation>El diario de la persona elegida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Larkwell</source>
        <translation>Acerca de Larkwell</translation>
    </message>
    <message>
        <source>References</source>
        <translation>Referencias</translation>
    </message>
    <message>
        <source>Where the program&apos;s health facts come from</source>
        <translation>De dónde proceden los datos de salud del programa</translation>
    </message>
    <message>
        <source>Congratulations on quitting cigarettes!<byte value="xd"/><byte value="xd"/>Are you sure you want to quit the program?</source>
        <translation>¡Enhorabuena por dejar el tabaco!<byte value="xd"/><byte value="xd"/>¿Seguro que quieres salir del programa?</translation>
    </message>
    <message>
        <source>For everyone who quit</source>
        <translation>Para quien lo dejó</translation>
    </message>
    <message>
        <source>less than a minute</source>
        <translation>menos de un minuto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Unable to calculate</source>
        <translation>No se puede calcular</translation>
    </message>
    <message>
        <source>%1 has not smoked for %2</source>
        <translation>%1 lleva %2 sin fumar</translation>
    </message>
    <message>
        <source>Exit Program?</source>
        <translation>¿Salir del programa?</translation>
    </message>
    <message>
        <source>Unable to save background color</source>
        <translation>No se pudo guardar el color de fondo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Cigarrillos no fumados</translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation>Dinero ahorrado</translation>
    </message>
    <message>
        <source>Has not smoked for:</source>
        <translation>Lleva sin fumar:</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Group Totals</source>
        <translation>Totales del grupo</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Quit Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Quit Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Cigarettes per day:</source>
        <translation>Cigarrillos al día:</translation>
    </message>
    <message>
        <source>Cost per pack of 20:</source>
        <translation>Precio (20 cig.):</translation>
    </message>
    <message>
        <source>Quit Information</source>
        <translation>Datos del abandono</translation>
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
        <translation>Añadir al calendario…</translation>
    </message>
    <message>
        <source>Saves the coming milestones as a calendar file</source>
        <translation>Guarda los próximos logros en un archivo de calendario</translation>
    </message>
    <message>
        <source>Asks for a target of %1 and tells when it is reached</source>
        <translation>Pide una meta (%1) y dice cuándo se alcanza</translation>
    </message>
    <message>
        <source>Time / Life Saved Per Minute</source>
        <translation>Tiempo / vida por minuto</translation>
    </message>
    <message>
        <source>&quot;Time / Life Saved&quot; Explained...</source>
        <translation>«Tiempo / vida ganados» explicado...</translation>
    </message>
    <message>
        <source>Old Smoking Stats</source>
        <translation>Datos de cuando fumabas</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Tipo de interés</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Add the coming milestones to a calendar</source>
        <translation>Añadir los próximos logros a un calendario</translation>
    </message>
    <message>
        <source>The coming milestones were saved to %1. Open that file with your calendar program to add them; opening it again later updates them.</source>
        <translation>Los próximos logros se han guardado en %1. Abre ese archivo con tu programa de calendario para añadirlos; volver a abrirlo más tarde los actualiza.</translation>
    </message>
    <message>
        <source>%1 set to %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::NotificationChoiceBox</name>
    <message>
        <source>Every milestone</source>
        <translation>Cada logro</translation>
    </message>
    <message>
        <source>A notification for each milestone anyone reaches, up to one a minute</source>
        <translation>Una notificación por cada logro que alguien alcanza, como mucho una por minuto</translation>
    </message>
    <message>
        <source>Major milestones only</source>
        <translation>Solo los grandes logros</translation>
    </message>
    <message>
        <source>The first of each unit and every tenfold count (1, 10, 100 ... minutes, hours, days, cigarettes, money saved), and every year</source>
        <translation>El primero de cada unidad y cada cifra diez veces mayor (1, 10, 100... minutos, horas, días, cigarrillos, dinero ahorrado), y cada año</translation>
    </message>
    <message>
        <source>No milestones</source>
        <translation>Ningún logro</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>Ninguna notificación</translation>
    </message>
    <message>
        <source>Which milestones a desktop notification tells of, for anyone in the table, while the program runs</source>
        <translation>Qué logros anuncia una notificación de escritorio, para cualquiera de la tabla, mientras el programa está abierto</translation>
    </message>
    <message>
        <source>&amp;Notify me of:</source>
        <translation>A&amp;visarme de:</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::PeopleChoiceWindow</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Quit date</source>
        <translation>Fecha de abandono</translation>
    </message>
    <message>
        <source>Quit time</source>
        <translation>Hora de abandono</translation>
    </message>
    <message>
        <source>Cigarettes a day</source>
        <translation>Cigarrillos al día</translation>
    </message>
    <message>
        <source>Cost of a pack</source>
        <translation>Precio del paquete</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Started smoking</source>
        <translation>Empezó a fumar</translation>
    </message>
    <message>
        <source>Minutes a cigarette</source>
        <translation>Minutos por cigarrillo</translation>
    </message>
    <message>
        <source>Larkwell - Choose Between Two Versions</source>
        <translation>Larkwell - Elegir entre dos versiones</translation>
    </message>
    <message>
        <source>Both computers&apos; versions agree; there is nothing to choose.</source>
        <translation>Las versiones de los dos ordenadores coinciden; no hay nada que elegir.</translation>
    </message>
    <message>
        <source>This computer and %1 both changed the people below while they were apart. Choose which version to keep for each; the fields that differ are in bold. Nothing is changed until you apply.</source>
        <translation>Este ordenador y %1 cambiaron las personas de abajo mientras estaban separados. Elige qué versión conservar de cada una; los campos que difieren están en negrita. No se cambia nada hasta que apliques.</translation>
    </message>
    <message>
        <source>Person %1: %2</source>
        <translation>Persona %1: %2</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Este ordenador</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (difiere)</translation>
    </message>
    <message>
        <source>%1 on this computer</source>
        <translation>%1 en este ordenador</translation>
    </message>
    <message>
        <source>%1 on the other computer</source>
        <translation>%1 en el otro ordenador</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s</source>
        <translation>Conservar la de aquí</translation>
    </message>
    <message>
        <source>Take the other computer&apos;s</source>
        <translation>Tomar la del otro</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s version of person %1</source>
        <translation>Conservar la versión de este ordenador de la persona %1</translation>
    </message>
    <message>
        <source>Take the other computer&apos;s version of person %1</source>
        <translation>Tomar la versión del otro ordenador de la persona %1</translation>
    </message>
    <message>
        <source>The people both computers changed</source>
        <translation>Las personas que cambiaron ambos ordenadores</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The people changed while you chose; nothing was written. The two versions will be shown again.</source>
        <translation>Las personas cambiaron mientras elegías; no se ha escrito nada. Se volverán a mostrar las dos versiones.</translation>
    </message>
    <message>
        <source>Your choice could not be written: %1</source>
        <translation>No se ha podido escribir tu elección: %1</translation>
    </message>
    <message>
        <source>the other computer (%1)</source>
        <translation>el otro ordenador (%1)</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::PriceHistoryWindow</name>
    <message>
        <source>  to  </source>
        <translation>  al  </translation>
    </message>
    <message>
        <source>LARKWELL - Price History</source>
        <translation>LARKWELL - Historial de precios</translation>
    </message>
    <message>
        <source>&amp;Periods of %1 (from, until, cost per pack):</source>
        <translation>&amp;Periodos de %1 (desde, hasta, precio del paquete):</translation>
    </message>
    <message>
        <source>Until &amp;date</source>
        <translation>Hasta la &amp;fecha</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Hora</translation>
    </message>
    <message>
        <source>C&amp;ost per pack</source>
        <translation>P&amp;recio del paquete</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>C&amp;hange</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>Money saved: %1 before the change, %2 after it</source>
        <translation>Dinero ahorrado: %1 antes del cambio, %2 después</translation>
    </message>
    <message>
        <source>Money saved: %1</source>
        <translation>Dinero ahorrado: %1</translation>
    </message>
    <message>
        <source>Please pick an earlier price in the list: the current cost is changed in the entry window.</source>
        <translation>Elige un precio anterior de la lista: el precio actual se cambia en la ventana de datos.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ProgressCompanion</name>
    <message>
        <source>The progress charts cannot be shown: a part of the program is missing or damaged. Installing the program again puts it back.</source>
        <translation>No se pueden mostrar los gráficos de progreso: falta una parte del programa o está dañada. Reinstalar el programa la recupera.</translation>
    </message>
    <message>
        <source>Notifications paused until %1</source>
        <translation>Notificaciones en pausa hasta las %1</translation>
    </message>
    <message>
        <source>Resume notifications</source>
        <translation>Reanudar notificaciones</translation>
    </message>
    <message>
        <source>Pause notifications for an hour</source>
        <translation>Pausar notificaciones una hora</translation>
    </message>
    <message>
        <source>Show Larkwell</source>
        <translation>Mostrar Larkwell</translation>
    </message>
    <message>
        <source>Progress Charts</source>
        <translation>Gráficos de progreso</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Cravings &amp;&amp; Slips</source>
        <translation>Antojos &amp;&amp; deslices</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::ProgressWindow</name>
    <message>
        <source>Milestones</source>
        <translation>Logros</translation>
    </message>
    <message>
        <source>Money saved in %1</source>
        <translation>Dinero ahorrado en %1</translation>
    </message>
    <message>
        <source>Time to the quit</source>
        <translation>Tiempo hasta el abandono</translation>
    </message>
    <message>
        <source>Cigarettes until the quit</source>
        <translation>Cigarrillos hasta el abandono</translation>
    </message>
    <message>
        <source>Cigarettes and money until the quit</source>
        <translation>Cigarrillos y dinero hasta el abandono</translation>
    </message>
    <message>
        <source>Money until the quit in %1</source>
        <translation>Dinero hasta el abandono en %1</translation>
    </message>
    <message>
        <source>Time since the quit on %1</source>
        <translation>Tiempo desde el abandono del %1</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Cigarrillos no fumados</translation>
    </message>
    <message>
        <source>Cigarettes to the next milestone</source>
        <translation>Cigarrillos hasta el próximo logro</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Dinero ahorrado</translation>
    </message>
    <message>
        <source>Money to the next milestone</source>
        <translation>Dinero hasta el próximo logro</translation>
    </message>
    <message>
        <source>Group totals</source>
        <translation>Totales del grupo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Group totals: nobody in the group has quit yet</source>
        <translation>Totales del grupo: nadie del grupo lo ha dejado aún</translation>
    </message>
    <message>
        <source> (left out, their data cannot be calculated: %1)</source>
        <translation> (excluidos, sus datos no se pueden calcular: %1)</translation>
    </message>
    <message>
        <source>Your pension for quitting</source>
        <translation>Tu pensión por dejarlo</translation>
    </message>
    <message>
        <source>Time from today</source>
        <translation>Tiempo desde hoy</translation>
    </message>
    <message>
        <source>Savings with interest in %1</source>
        <translation>Ahorro con intereses en %1</translation>
    </message>
    <message>
        <source>At %1</source>
        <translation>Al %1</translation>
    </message>
    <message>
        <source>Res&amp;ume notifications</source>
        <translation>&amp;Reanudar notificaciones</translation>
    </message>
    <message>
        <source>Pa&amp;use for an hour</source>
        <translation>&amp;Pausa de una hora</translation>
    </message>
    <message>
        <source>&amp;Cigarettes and money</source>
        <translation>&amp;Cigarrillos y dinero</translation>
    </message>
    <message>
        <source>&amp;Group totals</source>
        <translation>Totales del &amp;grupo</translation>
    </message>
    <message>
        <source>&amp;Pension</source>
        <translation>Pe&amp;nsión</translation>
    </message>
    <message>
        <source>Show as &amp;table</source>
        <translation>Ver como &amp;tabla</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Exportar imagen...</translation>
    </message>
    <message>
        <source>C&amp;ravings &amp;&amp; Slips</source>
        <translation>&amp;Antojos &amp;&amp; deslices</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Gráficos</translation>
    </message>
    <message>
        <source>Since %1: %2</source>
        <translation>Desde el %1: %2</translation>
    </message>
    <message>
        <source>; rising %1 cigarettes and %2%3 a day</source>
        <translation type="vanished">; sube %1 cigarrillos y %2%3 al día</translation>
    </message>
    <message>
        <source>Export the chart as a PNG or SVG picture</source>
        <translation>Exportar el gráfico como imagen PNG o SVG</translation>
    </message>
    <message>
        <source>Pictures are saved as PNG or SVG files. Please choose a file name that ends in .png or .svg.</source>
        <translation>Las imágenes se guardan como archivos PNG o SVG. Elige un nombre de archivo que termine en .png o .svg.</translation>
    </message>
    <message>
        <source>Unable to save the picture to %1. Please choose another folder or file name.</source>
        <translation>No se pudo guardar la imagen en %1. Elige otra carpeta u otro nombre de archivo.</translation>
    </message>
    <message>
        <source>; rising %1 cigarettes and %2 a day</source>
        <translation>; sube %1 cigarrillos y %2 al día</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Abandono</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::SingleInstance</name>
    <message>
        <source>Only one Larkwell may work on the same data at a time, so that neither overwrites the changes of the other.</source>
        <translation>Solo un Larkwell puede trabajar a la vez con los mismos datos, para que ninguno sobrescriba los cambios del otro.</translation>
    </message>
    <message>
        <source>Larkwell is already open with the data in %1.<byte value="xd"/><byte value="xd"/>Its window has been brought to the front.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Larkwell ya está abierto con los datos de %1.<byte value="xd"/><byte value="xd"/>Su ventana se ha traído al frente.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Another Larkwell holds the data in %1, but it did not answer.<byte value="xd"/><byte value="xd"/>It may be starting or closing: wait a moment, then start Larkwell again.<byte value="xd"/><byte value="xd"/>%2</source>
        <translation>Otro Larkwell tiene los datos de %1, pero no ha respondido.<byte value="xd"/><byte value="xd"/>Puede que se esté iniciando o cerrando: espera un momento y vuelve a iniciar Larkwell.<byte value="xd"/><byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Larkwell is already open with the data in %1, on the computer %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>If Larkwell no longer runs there, remove the file %4 from the folder and start it again.</source>
        <translation>Larkwell ya está abierto con los datos de %1, en el equipo %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>Si Larkwell ya no se está ejecutando allí, borra el archivo %4 de la carpeta y vuelve a iniciarlo.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>Free some space on it, then start Larkwell again.</source>
        <translation>Libera espacio y vuelve a iniciar Larkwell.</translation>
    </message>
    <message>
        <source>the folder cannot be written%1</source>
        <translation>no se puede escribir en la carpeta%1</translation>
    </message>
    <message>
        <source>Allow yourself to write to the folder, then start Larkwell again.</source>
        <translation>Date permiso para escribir en la carpeta y vuelve a iniciar Larkwell.</translation>
    </message>
    <message>
        <source>a folder named %1 lies there, where Larkwell keeps its lock file</source>
        <translation>hay una carpeta llamada %1 donde Larkwell guarda su archivo de bloqueo</translation>
    </message>
    <message>
        <source>Move that folder elsewhere, then start Larkwell again.</source>
        <translation>Mueve esa carpeta a otro sitio y vuelve a iniciar Larkwell.</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be made there%2</source>
        <translation>no se puede crear allí su archivo de bloqueo %1%2</translation>
    </message>
    <message>
        <source>Start Larkwell again; if this goes on, check the folder and its disk.</source>
        <translation>Vuelve a iniciar Larkwell; si sigue pasando, revisa la carpeta y su disco.</translation>
    </message>
    <message>
        <source>Larkwell cannot open the data in %1, because %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>Larkwell works on its data only while it holds the folder&apos;s lock, so that no second Larkwell can overwrite your changes.</source>
        <translation>Larkwell no puede abrir los datos de %1 porque %2.<byte value="xd"/><byte value="xd"/>%3<byte value="xd"/><byte value="xd"/>Larkwell solo trabaja con sus datos mientras tiene el bloqueo de la carpeta, para que ningún otro Larkwell pueda sobrescribir tus cambios.</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::StartAtLoginBox</name>
    <message>
        <source>&amp;Start Larkwell when I log in</source>
        <translation>&amp;Iniciar Larkwell al iniciar sesión</translation>
    </message>
    <message>
        <source>Starts Larkwell in the tray when you log in to the desktop, so that its figures and notifications are there all day</source>
        <translation>Inicia Larkwell en la bandeja al iniciar sesión en el escritorio, para tener sus cifras y avisos todo el día</translation>
    </message>
    <message>
        <source>Larkwell cannot be set to start when you log in: %1</source>
        <translation>No se puede hacer que Larkwell se inicie al iniciar sesión: %1</translation>
    </message>
    <message>
        <source>Larkwell cannot be kept from starting when you log in: %1</source>
        <translation>No se puede evitar que Larkwell se inicie al iniciar sesión: %1</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::SyncFolderNotice</name>
    <message>
        <source>The data folder lies in the synced folder %1. Its lock, its backups and its unfinished writes belong to this computer alone, so they are now left out of the sync (%2).</source>
        <translation>La carpeta de datos está en la carpeta sincronizada %1. Su bloqueo, sus copias y sus escrituras sin terminar son solo de este ordenador, así que ahora quedan fuera de la sincronización (%2).</translation>
    </message>
    <message>
        <source>The synced folder&apos;s %1 could not be brought up to date: %2</source>
        <translation>No se ha podido actualizar el archivo %1 de la carpeta sincronizada: %2</translation>
    </message>
</context>
<context>
    <name>larkwell::ui::TimelinePanel</name>
    <message>
        <source>Your body recovers</source>
        <translation>Tu cuerpo se recupera</translation>
    </message>
    <message>
        <source>Source: </source>
        <translation type="vanished">Fuente: </translation>
    </message>
    <message>
        <source>Reached on %1</source>
        <translation>Alcanzado el %1</translation>
    </message>
    <message>
        <source>Under way since %1</source>
        <translation>En curso desde el %1</translation>
    </message>
    <message>
        <source>○</source>
        <translation type="vanished">○</translation>
    </message>
    <message>
        <source>Next, in %1</source>
        <translation>Siguiente, dentro de %1</translation>
    </message>
    <message>
        <source>From %1</source>
        <translation>A partir del %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Fuente: %1</translation>
    </message>
</context>
<context>
    <name>milestones</name>
    <message>
        <source>Milestones After Quitting Cigarettes</source>
        <translation>Logros tras dejar el tabaco</translation>
    </message>
    <message>
        <source>Find a day to celebrate! Your next milestone is:</source>
        <translation>¡Busca un día para celebrarlo! Tu próximo logro es:</translation>
    </message>
    <message>
        <source>Change Start Date</source>
        <translation>Cambiar fecha de inicio</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s)</source>
        <translation>
            <numerusform>%n semana</numerusform>
            <numerusform>%n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Quit date: %1</source>
        <translation>Fecha de abandono: %1</translation>
    </message>
    <message>
        <source>You&apos;ve quit smoking for:</source>
        <translation>Llevas sin fumar:</translation>
    </message>
    <message>
        <source>You&apos;ve quit for a total of:</source>
        <translation>Llevas sin fumar un total de:</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>By quitting you&apos;ve smoked %1 fewer cigarettes.</source>
        <translation>Al dejarlo has fumado %1 cigarrillos menos.</translation>
    </message>
    <message>
        <source>Sadly, you have %1 cigarettes yet to smoke.</source>
        <translation>Por desgracia, aún te quedan %1 cigarrillos por fumar.</translation>
    </message>
    <message>
        <source>You&apos;ve quit for %1 of the time you smoked.</source>
        <translation>Llevas sin fumar el %1 del tiempo que fumaste.</translation>
    </message>
    <message>
        <source>There is more benefit to quitting now - not later.</source>
        <translation>Es mejor dejarlo ahora, no más tarde.</translation>
    </message>
    <message>
        <source>At %1 minutes per cigarette your time / life is longer by</source>
        <translation>A %1 minutos por cigarrillo, tu tiempo / vida es más largo en</translation>
    </message>
    <message>
        <source>Start date: %1</source>
        <translation>Fecha de inicio: %1</translation>
    </message>
    <message>
        <source>You smoked a cigarette every %1 seconds.</source>
        <translation>Fumabas un cigarrillo cada %1 segundos.</translation>
    </message>
    <message>
        <source>You smoked %1 cigarettes.</source>
        <translation>Fumaste %1 cigarrillos.</translation>
    </message>
    <message>
        <source>At an average length of 3.22 in (82 mm), all the cigarettes</source>
        <translation>Con una longitud media de 82 mm (3,22 pulgadas), todos los cigarrillos</translation>
    </message>
    <message>
        <source>you&apos;ve smoked, if placed end to end, would reach:</source>
        <translation>que has fumado, puestos uno tras otro, llegarían a:</translation>
    </message>
    <message>
        <source>%1 total inches</source>
        <translation>%1 pulgadas en total</translation>
    </message>
    <message>
        <source>%1 total feet</source>
        <translation>%1 pies en total</translation>
    </message>
    <message>
        <source>%1 total yards</source>
        <translation>%1 yardas en total</translation>
    </message>
    <message>
        <source>%1 total meters</source>
        <translation>%1 metros en total</translation>
    </message>
    <message>
        <source>%1 total kilometers</source>
        <translation>%1 kilómetros en total</translation>
    </message>
    <message>
        <source>%1 total miles</source>
        <translation>%1 millas en total</translation>
    </message>
    <message>
        <source>At %1 minutes per cigarette your time / life is shorter by</source>
        <translation>A %1 minutos por cigarrillo, tu tiempo / vida es más corto en</translation>
    </message>
    <message>
        <source>Your out of pocket cost was %1 at today&apos;s price.</source>
        <translation>Te ha costado %1 al precio de hoy.</translation>
    </message>
    <message>
        <source>Your out of pocket cost was %1.</source>
        <translation>Te ha costado %1.</translation>
    </message>
    <message>
        <source>The same money in the bank at %1 percent interest</source>
        <translation>El mismo dinero en el banco al %1 por ciento de interés</translation>
    </message>
    <message>
        <source> would have given you %1.</source>
        <translation> te habría dado %1.</translation>
    </message>
    <message>
        <source> would have given you an amount %1.</source>
        <translation> te habría dado una cantidad %1.</translation>
    </message>
    <message>
        <source>You smoked for:</source>
        <translation>Fumaste durante:</translation>
    </message>
    <message>
        <source>You smoked for a total of:</source>
        <translation>Fumaste durante un total de:</translation>
    </message>
    <message>
        <source>Your pension or &apos;life insurance&apos; for quitting</source>
        <translation>Tu pensión o «seguro de vida» por dejar</translation>
    </message>
    <message>
        <source>cigarettes is the amount of money you can save</source>
        <translation>el tabaco es el dinero que puedes ahorrar</translation>
    </message>
    <message>
        <source>for yourself instead of giving it to the tobacco</source>
        <translation>para ti en lugar de dárselo a las</translation>
    </message>
    <message>
        <source>companies. The money you could have by quitting</source>
        <translation>tabacaleras. El dinero que podrías tener</translation>
    </message>
    <message>
        <source>cigarettes at %1 percent interest would be...</source>
        <translation>al dejarlo, al %1 por ciento de interés, sería...</translation>
    </message>
    <message>
        <source>(saving at today&apos;s price of a pack)</source>
        <translation>(ahorrando al precio actual del paquete)</translation>
    </message>
    <message>
        <source>  ...in %1 years: %2</source>
        <translation>  ...en %1 años: %2</translation>
    </message>
    <message>
        <source>Quitting cigarettes is your best life insurance!</source>
        <translation>¡Dejar el tabaco es tu mejor seguro de vida!</translation>
    </message>
    <message>
        <source>In very many ways, it&apos;s a decision you can live with!</source>
        <translation>¡En muchos sentidos, es una decisión que te da vida!</translation>
    </message>
    <message>
        <source>Quit date is before the start date?</source>
        <translation>¿La fecha de abandono es anterior a la de inicio?</translation>
    </message>
    <message>
        <source>too large to show</source>
        <translation>demasiado grande para mostrarse</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 ahorrados</translation>
    </message>
    <message numerus="yes">
        <source>%n cigarette(s) not smoked</source>
        <translation>
            <numerusform>%n cigarrillo no fumado</numerusform>
            <numerusform>%n cigarrillos no fumados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pack(s) (%1 cigs) not smoked</source>
        <translation>
            <numerusform>%n paquete (%1 cig.) no fumado</numerusform>
            <numerusform>%n paquetes (%1 cig.) no fumados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n segundo de «tiempo / vida ganados»</numerusform>
            <numerusform>%n segundos de «tiempo / vida ganados»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n minuto de «tiempo / vida ganados»</numerusform>
            <numerusform>%n minutos de «tiempo / vida ganados»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n hora de «tiempo / vida ganados»</numerusform>
            <numerusform>%n horas de «tiempo / vida ganados»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n día de «tiempo / vida ganados»</numerusform>
            <numerusform>%n días de «tiempo / vida ganados»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n semana de «tiempo / vida ganados»</numerusform>
            <numerusform>%n semanas de «tiempo / vida ganados»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) &apos;time / life saved&apos;</source>
        <translation>
            <numerusform>%n año de «tiempo / vida ganados»</numerusform>
            <numerusform>%n años de «tiempo / vida ganados»</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&apos;s Milestones and Statistics as of %2</source>
        <translation>Logros y estadísticas de %1 a fecha de %2</translation>
    </message>
    <message>
        <source>The minutes per cigarette could not be saved. Check that the file %1 can be written and try again.</source>
        <translation>No se pudieron guardar los minutos por cigarrillo. Comprueba que se puede escribir el archivo %1 y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The start date could not be saved. Check that the file %1 can be written and try again.</source>
        <translation>No se pudo guardar la fecha de inicio. Comprueba que se puede escribir el archivo %1 y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Enter the date you started smoking as MM/DD/YYYY, or as MM/DD/YYYY HH:MM:SS with one space between the year and the hour. The start date stays as it was.</source>
        <translation>«%1» no es una fecha. Introduce la fecha en que empezaste a fumar como DD/MM/AAAA, o como DD/MM/AAAA HH:MM:SS con un espacio entre el año y la hora. La fecha de inicio no cambia.</translation>
    </message>
    <message>
        <source>To find a different milestone unique for %1&apos;s quit date and smoking habit, click an option below.</source>
        <translation>Para otro logro según el abandono y los hábitos de %1, haz clic abajo.</translation>
    </message>
    <message>
        <source>Your Pension for Quitting</source>
        <translation>Tu pensión por dejarlo</translation>
    </message>
    <message>
        <source>Current Quit Stats</source>
        <translation>Datos actuales del abandono</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes. Type the minutes one cigarette takes, such as 10 or 7.5, or choose Skip.</source>
        <translation>«%1» no es un número de minutos. Escribe los minutos que lleva un cigarrillo, como 10 o 7,5, o elige Omitir.</translation>
    </message>
    <message>
        <source>Enter the date you started smoking. If you don&apos;t know for sure, just guess.<byte value="xd"/><byte value="xd"/>The date format is MM/DD/YYYY. This means that for April 5th, 1995 you would enter 04/05/1995. If you enter another format, it won&apos;t work.<byte value="xd"/><byte value="xd"/>If you want to put in a start time, the format is MM/DD/YYYY HH:MM:SS with one space between the year and the hour.</source>
        <translation>Introduce la fecha en que empezaste a fumar. Si no la sabes con seguridad, calcúlala.<byte value="xd"/><byte value="xd"/>El formato de fecha es DD/MM/AAAA: para el 5 de abril de 1995, escribe 05/04/1995. Con otro formato no funcionará.<byte value="xd"/><byte value="xd"/>Si quieres indicar también una hora, el formato es DD/MM/AAAA HH:MM:SS, con un espacio entre el año y la hora.</translation>
    </message>
    <message>
        <source>Enter the date you started smoking...</source>
        <translation>Introduce la fecha en que empezaste a fumar...</translation>
    </message>
    <message>
        <source>Find a day to celebrate!</source>
        <translation>¡Busca un día para celebrarlo!</translation>
    </message>
    <message>
        <source>Change Default Start Date!</source>
        <translation>¡Cambiar la fecha de inicio!</translation>
    </message>
    <message>
        <source>Please select a displayed name for whom to collect milestones.</source>
        <translation>Elige un nombre de la lista para reunir sus logros.</translation>
    </message>
    <message>
        <source>All information has been sent to the printer.<byte value="xd"/>
<byte value="xd"/>
If you have any difficulty printing, copy the information to the clipboard, paste it into your favorite word processor and print it from there.</source>
        <translation>Toda la información se ha enviado a la impresora.<byte value="xd"/>
<byte value="xd"/>
Si tienes problemas para imprimir, copia la información al portapapeles, pégala en tu procesador de textos e imprímela desde allí.</translation>
    </message>
    <message>
        <source>A problem occurred while trying to print. Unable to print. If you continue to have difficulty printing, copy the information to the clipboard, paste it into your favorite word processor and print it from there.</source>
        <translation>Hubo un problema al imprimir. No se puede imprimir. Si el problema continúa, copia la información al portapapeles, pégala en tu procesador de textos e imprímela desde allí.</translation>
    </message>
    <message>
        <source>The clipboard is ready. Go to any word processor and click on Edit then Paste.</source>
        <translation>El portapapeles está listo. Abre un procesador de textos y elige Edición y luego Pegar.</translation>
    </message>
    <message>
        <source>The minutes per cigarette are too large to be stored.</source>
        <translation>Los minutos por cigarrillo son demasiado grandes para guardarse.</translation>
    </message>
    <message>
        <source>To find a different milestone unique for your quit date and smoking habit, click an option below.</source>
        <translation>Para otro logro según tu abandono y tus hábitos, haz clic abajo.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <source>Money Saved</source>
        <translation>Dinero ahorrado</translation>
    </message>
    <message>
        <source>Number of Cigarettes Not Smoked</source>
        <translation>Cigarrillos no fumados</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
    </message>
    <message>
        <source>Wow - too much! Outside of calculation limits.</source>
        <translation>¡Vaya, demasiado! Fuera de los límites de cálculo.</translation>
    </message>
    <message>
        <source>Outside of calculation limits.</source>
        <translation>Fuera de los límites de cálculo.</translation>
    </message>
    <message>
        <source>You enter the amount of %1 to target since quitting and the result will be calculated based on your quit date.</source>
        <translation>Introduce la cantidad de %1 que quieres alcanzar desde el abandono; el resultado se calcula a partir de tu fecha de abandono.</translation>
    </message>
    <message>
        <source>How many %1 from the time you quit?</source>
        <translation>Número de %1 desde que lo dejaste:</translation>
    </message>
    <message>
        <source>%1 %2 from when you quit: %3</source>
        <translation>%1 %2 después de dejarlo: %3</translation>
    </message>
    <message>
        <source>You enter the target number of cigarettes not smoked, the date you obtain this will be calculated based on your quit date.</source>
        <translation>Introduce la meta de cigarrillos no fumados; la fecha en que la alcanzarás se calcula a partir de tu fecha de abandono.</translation>
    </message>
    <message>
        <source>How many cigarettes not smoked?</source>
        <translation>¿Cuántos cigarrillos no fumados?</translation>
    </message>
    <message>
        <source>You enter the amount of money you want to save by quitting cigarettes. The date this can be achieved will be calculated based on your quit date and smoking habit. Compound interest not (yet) shown.</source>
        <translation>Introduce el dinero que quieres ahorrar al dejar de fumar. La fecha en que lo conseguirás se calcula a partir de tu fecha de abandono y tus hábitos. El interés compuesto no se muestra (todavía).</translation>
    </message>
    <message>
        <source>How much money to be saved?</source>
        <translation>¿Cuánto dinero quieres ahorrar?</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>last year</source>
        <translation>el último año</translation>
    </message>
    <message>
        <source>last month</source>
        <translation>el último mes</translation>
    </message>
    <message>
        <source>20 minutes</source>
        <translation>20 minutos</translation>
    </message>
    <message>
        <source>Your pulse and your blood pressure come down.</source>
        <translation>Tu pulso y tu presión arterial bajan.</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>The carbon monoxide that smoke leaves in your blood is back down to a normal level.</source>
        <translation>El monóxido de carbono que el humo deja en tu sangre vuelve a un nivel normal.</translation>
    </message>
    <message>
        <source>2 to 12 weeks</source>
        <translation>2 a 12 semanas</translation>
    </message>
    <message>
        <source>Blood flows better through your body, and your lungs work better.</source>
        <translation>La sangre circula mejor por tu cuerpo y tus pulmones funcionan mejor.</translation>
    </message>
    <message>
        <source>1 to 9 months</source>
        <translation>1 a 9 meses</translation>
    </message>
    <message>
        <source>You cough less, and you run short of breath less often.</source>
        <translation>Toses menos y te quedas sin aliento menos a menudo.</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is down to about half a smoker&apos;s.</source>
        <translation>Tu riesgo de enfermedad coronaria ha bajado a más o menos la mitad del de un fumador.</translation>
    </message>
    <message>
        <source>5 to 15 years</source>
        <translation>5 a 15 años</translation>
    </message>
    <message>
        <source>Somewhere in these years your risk of a stroke comes down to a non-smoker&apos;s.</source>
        <translation>En algún momento de estos años, tu riesgo de sufrir un ictus baja al de un no fumador.</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 años</translation>
    </message>
    <message>
        <source>Your risk of lung cancer is about half a smoker&apos;s. Cancers of the mouth, throat, oesophagus, bladder, cervix and pancreas grow less likely too.</source>
        <translation>Tu riesgo de cáncer de pulmón es más o menos la mitad del de un fumador. Los cánceres de boca, garganta, esófago, vejiga, cuello uterino y páncreas también se vuelven menos probables.</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15 años</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is now that of a non-smoker.</source>
        <translation>Tu riesgo de enfermedad coronaria es ya el de un no fumador.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 milestones from %2 to %3</source>
        <translation>%1 logros del %2 al %3</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>A new milestone, reached on %1. Well done!</source>
        <translation>Un nuevo logro, alcanzado el %1. ¡Bien hecho!</translation>
    </message>
    <message>
        <source>%1 milestones reached</source>
        <translation>%1 logros alcanzados</translation>
    </message>
    <message>
        <source>Unable to save the notification setting. It holds until the program ends.</source>
        <translation>No se pudo guardar el ajuste de notificaciones. Sigue vigente hasta que se cierre el programa.</translation>
    </message>
    <message>
        <source>%1 cigarettes not smoked</source>
        <translation>%1 cigarrillos no fumados</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 ahorrados</translation>
    </message>
    <message>
        <source>%1&apos;s Progress as of %2</source>
        <translation>Progreso de %1 a fecha de %2</translation>
    </message>
    <message>
        <source>, next milestone: %1 on %2</source>
        <translation>, próximo logro: %1 el %2</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, after %2 at %3:</source>
        <translation>%1, tras %2 al %3:</translation>
    </message>
    <message>
        <source>The figures of this person cannot be calculated. Please correct the quit data.</source>
        <translation>No se pueden calcular las cifras de esta persona. Corrige los datos de abandono.</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Cigarrillos no fumados</translation>
    </message>
    <message>
        <source>Cigarettes to the next milestone</source>
        <translation>Cigarrillos hasta el próximo logro</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Dinero ahorrado</translation>
    </message>
    <message>
        <source>Money to the next milestone</source>
        <translation>Dinero hasta el próximo logro</translation>
    </message>
    <message numerus="yes">
        <source>%n cigarette(s)</source>
        <translation>
            <numerusform>%n cigarrillo</numerusform>
            <numerusform>%n cigarrillos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cigarettes until the quit</source>
        <translation>Cigarrillos hasta el abandono</translation>
    </message>
    <message>
        <source>Money until the quit</source>
        <translation>Dinero hasta el abandono</translation>
    </message>
    <message>
        <source>%1 quits in %2, on %3 at %4</source>
        <translation>%1 lo deja dentro de %2, el %3 a las %4</translation>
    </message>
    <message>
        <source>Until the quit: %1 cigarettes and %2 a day, %3 and %4 in all</source>
        <translation>Hasta el abandono: %1 cigarrillos y %2 al día, %3 y %4 en total</translation>
    </message>
    <message>
        <source>%1 until the quit</source>
        <translation>%1 hasta el abandono</translation>
    </message>
    <message>
        <source>World Health Organization, fact sheet “Health benefits of smoking cessation”</source>
        <translation>Organización Mundial de la Salud, nota descriptiva «Beneficios para la salud de dejar de fumar»</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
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
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>stats</name>
    <message numerus="yes">
        <source>%n Year(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Month(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Week(s)</source>
        <translation>
            <numerusform>%n semana</numerusform>
            <numerusform>%n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Second(s)</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Yr(s)</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Mo(s)</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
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
        <translation>Larkwell dibuja su fondo de nubes a partir de una imagen llamada clouds.bmp en su carpeta de datos:<byte value="xd"/><byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>El programa trae una. Pon una copia de clouds.bmp en esa carpeta y el fondo de nubes clásico aparecerá la próxima vez que se inicie Larkwell.</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; was not found in the data folder:<byte value="xd"/><byte value="xd"/>%1</source>
        <translation>No se encontró el archivo «clouds.bmp» en la carpeta de datos:<byte value="xd"/><byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is not a regular file, so the background colour is used instead.</source>
        <translation>El archivo «clouds.bmp» de la carpeta de datos no es un archivo normal, así que se usa el color de fondo en su lugar.</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is too large for a background picture, so the background colour is used instead.</source>
        <translation>El archivo «clouds.bmp» de la carpeta de datos es demasiado grande para una imagen de fondo, así que se usa el color de fondo en su lugar.</translation>
    </message>
    <message>
        <source>The file &apos;clouds.bmp&apos; in the data folder is not a BMP picture that can be read, so the background colour is used instead.</source>
        <translation>El archivo «clouds.bmp» de la carpeta de datos no es una imagen BMP legible, así que se usa el color de fondo en su lugar.</translation>
    </message>
    <message>
        <source>Feeling Desperate? More Decimal Points!</source>
        <translation>¿Desesperado? ¡Más decimales!</translation>
    </message>
    <message>
        <source>Less Decimal Points</source>
        <translation>Menos decimales</translation>
    </message>
    <message>
        <source>Feeling Desperate? More Decimal Points</source>
        <translation>¿Desesperado? Más decimales</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Picture Not Used</source>
        <translation>Imagen no usada</translation>
    </message>
    <message>
        <source> No group time totals until everyone in the group has quit smoking.</source>
        <translation> Sin totales de tiempo hasta que todo el grupo lo haya dejado.</translation>
    </message>
    <message>
        <source>mixed currency</source>
        <translation>monedas mezcladas</translation>
    </message>
    <message>
        <source>Time / Life saved by not smoking is %1.</source>
        <translation>El tiempo / vida ganados por no fumar es %1.</translation>
    </message>
    <message>
        <source>Each cigarette takes away, on average, 10 minutes from your lifespan.<byte value="xd"/>Life saved is usually 10 minutes for each cigarette you haven&apos;t smoked.<byte value="xd"/><byte value="xd"/>Time saved is the amount of time you wasted smoking cigarettes. Each smoker is different but on average it takes 5 to 10 minutes to smoke a cigarette, often at the exclusion of many other activities.<byte value="xd"/><byte value="xd"/></source>
        <translation>Cada cigarrillo quita de media 10 minutos de vida.<byte value="xd"/>La vida ganada suele ser de 10 minutos por cada cigarrillo no fumado.<byte value="xd"/><byte value="xd"/>El tiempo ganado es el tiempo que perdías fumando. Cada fumador es distinto, pero de media se tarda de 5 a 10 minutos en fumar un cigarrillo, a menudo dejando de lado muchas otras actividades.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>%1&apos;s setting has been changed to %2 minutes per cigarette!<byte value="xd"/></source>
        <translation>¡El ajuste de %1 ha cambiado a %2 minutos por cigarrillo!<byte value="xd"/></translation>
    </message>
    <message>
        <source>Would you like to change %1&apos;s time / life saved calculation?</source>
        <translation>¿Quieres cambiar el cálculo de tiempo / vida ganados de %1?</translation>
    </message>
    <message>
        <source>&apos;Time / Life saved&apos; is a calculation which tries to show how much longer you will live or how much more time you have because you quit cigarettes. The CDC says that the average smoker dies 7 years earlier than the average non-smoker.<byte value="xd"/><byte value="xd"/>For life saved, the program default assumes that the average smoker starts at age 17, smokes 20 cigarettes a day for 50 years and dies at age 67, roughly 7 years earlier than the average non-smoker.<byte value="xd"/><byte value="xd"/>Spread out over a lifetime, the average cigarette is then calculated to cost 10 minutes of life.<byte value="xd"/><byte value="xd"/>For time saved, the average smoker takes 5 to 10 minutes to smoke a cigarette, often at the exclusion of other activities.<byte value="xd"/><byte value="xd"/>Some people are over and under average. You can adjust the number of minutes to compensate.<byte value="xd"/><byte value="xd"/></source>
        <translation>«Tiempo / vida ganados» es un cálculo que intenta mostrar cuánto más vivirás o cuánto tiempo más tienes por haber dejado el tabaco. Según los CDC de Estados Unidos, el fumador medio muere 7 años antes que el no fumador medio.<byte value="xd"/><byte value="xd"/>Para la vida ganada, el programa supone por defecto que el fumador medio empieza a los 17 años, fuma 20 cigarrillos al día durante 50 años y muere a los 67, unos 7 años antes que el no fumador medio.<byte value="xd"/><byte value="xd"/>Repartido a lo largo de una vida, cada cigarrillo cuesta entonces de media 10 minutos de vida.<byte value="xd"/><byte value="xd"/>Para el tiempo ganado, el fumador medio tarda de 5 a 10 minutos en fumar un cigarrillo, a menudo dejando de lado otras actividades.<byte value="xd"/><byte value="xd"/>Hay personas por encima y por debajo de la media. Puedes ajustar el número de minutos para compensarlo.<byte value="xd"/><byte value="xd"/></translation>
    </message>
    <message>
        <source>Larkwell - Time / Life Saved Calculation</source>
        <translation>Larkwell - Cálculo de tiempo / vida ganados</translation>
    </message>
    <message>
        <source>Nobody selected. Please select a name above for the life saved calculation.</source>
        <translation>No hay nadie elegido. Elige un nombre arriba para calcular la vida ganada.</translation>
    </message>
    <message>
        <source>&apos;Time / Life Saved&apos; Explained...</source>
        <translation>«Tiempo / vida ganados» explicado...</translation>
    </message>
</context>
</TS>
