Larkwell information texts, shown by the information window.
A subject starts after its line #1 to #5 and ends before the next line @.
Rebuild this file with tools/make-bvinfo.py instead of editing it by hand.

#1
En abril de 1994, los grandes fabricantes estadounidenses de cigarrillos 
hicieron pública una lista que habían mantenido en secreto: 599 sustancias que 
pueden añadirse al tabaco de los cigarrillos fabricados y vendidos en Estados 
Unidos. Desde la Comprehensive Smoking Education Act de 1984 declaraban cada 
año sus ingredientes añadidos al Departamento de Salud y Servicios Humanos de 
Estados Unidos, pero de forma confidencial y nunca marca por marca. La lista 
salió a la luz el 13 de abril de 1994, la víspera de que los directivos de 
siete tabacaleras declararan ante la subcomisión de salud de la Cámara de 
Representantes, presidida por Henry Waxman. (Fuentes: Chicago Tribune, 13 de 
abril de 1994; Roanoke Times, 14 de abril de 1994; PBS Frontline.)

La lista es una recopilación. No dice qué empresa ni qué marca usa cada 
ingrediente, y ningún cigarrillo contiene los 599. Una marca típica lleva 40 
aditivos o más, que pueden llegar a ser una décima parte del peso de un 
cigarrillo. Antes de los años setenta, los aditivos se usaban poco. (Fuentes: 
truth initiative, Fact 22; Cancer Council Victoria, Tobacco in Australia, 
sección 12.6.)

Muchos nombres de la lista parecen inofensivos: ácido acético (el ácido del 
vinagre), benzaldehído (el sabor de la almendra), concentrado de zumo de 
manzana, ácido ascórbico (vitamina C), anís, cera de abeja, extracto de 
alfalfa e incluso tintura de ámbar gris, que procede del cachalote. Las 
empresas afirmaban que todos los aditivos eran seguros y que casi todos se 
usaban en alimentos. Sus críticos respondieron que un aditivo alimentario se 
prueba para comerlo, no para quemarlo. La combustión transforma las sustancias 
químicas y crea otras nuevas y tóxicas.

Algunos aditivos hacen algo más que dar sabor. Compuestos de amoníaco como el 
hidróxido de amonio y el bicarbonato de amonio, ambos en la lista, elevan el 
pH del tabaco; se ha propuesto que eso aumenta la proporción de nicotina libre 
en el humo, la forma que el cuerpo absorbe más deprisa. (Fuente: comité 
científico SCENIHR de la Comisión Europea, 2010.) El glicerol y el 
propilenglicol mantienen húmedo el tabaco, porque el tabaco seco da un humo 
áspero. Los azúcares, presentes en muchas mezclas, desprenden al quemarse 
aldehídos nocivos como el acetaldehído y la acroleína. (Fuente: Cheah y 
colaboradores, Tobacco Regulatory Science, 2018.)

El mentol, presente en muchas marcas, refresca y adormece la garganta, de modo 
que un humo áspero se inhala más hondo. El grupo de estudio de la Organización 
Mundial de la Salud sobre el tabaco observó que el mentol y otros refrescantes 
alivian la irritación y pueden favorecer la dependencia en los nuevos 
fumadores. (Fuente: Talhout y Leventhal, Tobacco Control, 2024.) Sin embargo, 
no todas las acusaciones se sostienen: el cacao contiene teobromina, que 
ensancha un poco las vías respiratorias, pero el instituto neerlandés de salud 
pública RIVM concluyó en 2002 que las cantidades añadidas a los cigarrillos 
son demasiado pequeñas para hacerlos más adictivos.

Un estudio del American Journal of Public Health halló que más de 100 de los 
599 aditivos actúan sobre el organismo. Pueden ocultar el olor del humo ajeno, 
aumentar o mantener la dosis de nicotina, quizá hacer los cigarrillos más 
adictivos y enmascarar los síntomas de enfermedades que causa el tabaco. Los 
autores no pudieron saber si estos efectos eran intencionados. (Fuente: 
Rabinoff y colaboradores, American Journal of Public Health, 2007, volumen 97, 
páginas 1981 a 1991.)

Lo que se añade es solo una parte de la historia. El humo de un cigarrillo 
encendido contiene más de 7.000 sustancias químicas. Se sabe que al menos 250 
son nocivas, entre ellas el cianuro de hidrógeno, el monóxido de carbono y el 
amoníaco, y al menos 69 causan cáncer. (Fuente: Instituto Nacional del Cáncer 
de Estados Unidos, Harms of Cigarette Smoking and Health Benefits of 
Quitting.)
@

#2
Tu cuerpo empieza a repararse a los pocos minutos del último cigarrillo y 
sigue haciéndolo durante años. La Organización Mundial de la Salud da los 
pasos siguientes, contados desde el último cigarrillo y basados en los 
trabajos del Departamento de Salud y Servicios Humanos de Estados Unidos. La 
cronología de salud de Gráficos de progreso sigue los mismos pasos y muestra 
cuánto has avanzado en ellos. (Fuente: Organización Mundial de la Salud, nota 
descriptiva «Beneficios para la salud de dejar de fumar».)

20 minutos: Tu pulso y tu presión arterial bajan.

12 horas: El monóxido de carbono que el humo deja en tu sangre vuelve a un 
nivel normal.

2 a 12 semanas: La sangre circula mejor por tu cuerpo y tus pulmones funcionan 
mejor.

1 a 9 meses: Toses menos y te quedas sin aliento menos a menudo.

1 año: Tu riesgo de enfermedad coronaria ha bajado a más o menos la mitad del 
de un fumador.

5 a 15 años: En algún momento de estos años, tu riesgo de sufrir un ictus baja 
al de un no fumador.

10 años: Tu riesgo de cáncer de pulmón es más o menos la mitad del de un 
fumador. Los cánceres de boca, garganta, esófago, vejiga, cuello uterino y 
páncreas también se vuelven menos probables.

15 años: Tu riesgo de enfermedad coronaria es ya el de un no fumador.

La misma nota cuenta los años de vida que se recuperan al dejarlo, frente a 
quienes siguen fumando: casi diez para quien lo deja hacia los 30 años, unos 
nueve a los 40, unos seis a los 50 y unos tres a los 60. Para quien ya ha 
tenido un infarto, dejar de fumar reduce a la mitad el riesgo de sufrir otro.

El informe del Surgeon General de Estados Unidos Smoking Cessation (2020) 
añade que dejar de fumar ayuda a cualquier edad y puede sumar hasta una década 
a tu vida. Reduce el riesgo de 12 cánceres: de pulmón, laringe, boca y 
garganta, esófago, páncreas, vejiga, estómago, colon y recto, hígado, cuello 
uterino y riñón, y la leucemia mieloide aguda. Reduce el riesgo de enfermedad 
cardíaca, ictus y enfermedad pulmonar obstructiva crónica (EPOC), ayuda a 
quienes ya tienen una enfermedad cardíaca o EPOC, y ayuda a las embarazadas y 
a sus bebés.

Quienes lo dejan antes de los 40 años reducen en torno a un 90 por ciento su 
riesgo de morir de una enfermedad causada por el tabaco. (Fuente: American 
Society of Clinical Oncology, cancer.net.)

Estás en buena compañía: en Estados Unidos, más de tres de cada cinco adultos 
que alguna vez fumaron lo han dejado.
@

#3
No. Los cigarrillos que se venden como light, suaves o bajos en alquitrán 
tienen los mismos peligros que cualquier otro. El Instituto Nacional del 
Cáncer de Estados Unidos revisó las pruebas en su monografía 13, Risks 
Associated with Smoking Cigarettes with Low Machine-Measured Yields of Tar and 
Nicotine (octubre de 2001). Su conclusión: los cigarrillos cambiaron mucho en 
cincuenta años, pero las enfermedades que causan no.

Tras los hallazgos sobre el cáncer de los años cincuenta, los fabricantes 
añadieron filtros y redujeron en más de un 60 por ciento el alquitrán de los 
cigarrillos estadounidenses, tal como lo mide una máquina de fumar. Las cifras 
bajaron por el diseño: un papel poroso y diminutos orificios de ventilación en 
el filtro dejan que el aire diluya el humo que llega a la máquina. Una persona 
no es una máquina. Los fumadores tapan los orificios con los dedos o los 
labios sin saberlo y, como el cuerpo pide su dosis habitual de nicotina, 
inhalan más hondo, dan caladas más largas o más rápidas, o fuman más 
cigarrillos al día. Es lo que se llama compensación, y por eso las cifras de 
la máquina dicen poco de lo que absorbe un fumador. (Fuente: Instituto 
Nacional del Cáncer, The Truth About Light Cigarettes, 2004.)

Los grandes estudios coinciden. Entre unos 940.000 adultos estadounidenses 
seguidos por la American Cancer Society de 1982 a 1988, todos los fumadores 
tenían un riesgo de cáncer de pulmón mucho mayor que los exfumadores y las 
personas que nunca habían fumado, fuera cual fuera el alquitrán de su marca. 
(Fuente: Harris, Thun y colaboradores, BMJ, 2004.) En Estados Unidos y Gran 
Bretaña, el riesgo de cáncer de pulmón de los fumadores mayores siguió 
subiendo de los años cincuenta a los ochenta, aunque los fumadores se habían 
pasado a cigarrillos de menor rendimiento. (Fuente: Thun y Burns, Tobacco 
Control, 2001.) El informe del Surgeon General de 2014 fue más allá: los 
cambios en el diseño de los cigarrillos causaron un aumento del 
adenocarcinoma, una forma de cáncer de pulmón, y señaló al filtro ventilado.

Muchos fumadores se pasaron a estas marcas en lugar de dejarlo, creyendo que 
habían elegido algo más seguro. La monografía 13 concluyó que anunciar estos 
cigarrillos como menos arriesgados era engañoso. No hay pruebas de que pasarse 
a los light ayude a dejar de fumar.

La ley estadounidense Family Smoking Prevention and Tobacco Control Act, 
firmada el 22 de junio de 2009, prohibió en Estados Unidos las palabras light, 
low y mild en los paquetes y la publicidad a partir del 22 de junio de 2010. 
Los fabricantes recurrieron a colores, como los paquetes dorados y plateados, 
para decir lo mismo. (Fuente: Instituto Nacional del Cáncer, Light Cigarettes 
and Cancer Risk.) El único cigarrillo que reduce tu riesgo es el que no fumas.
@

#4
Cada una de estas personas conocidas murió de una enfermedad que causa el tabaco, tras años de consumo intenso que documentan las fuentes públicas. La fuente de cada entrada se indica a continuación de ella.
Yul Brynner (1920–1985), actor, El rey y yo. Empezó a fumar a los 12 años y llegó a fumar cinco paquetes al día; murió de cáncer de pulmón el 10 de octubre de 1985, a los 65 años. La American Cancer Society emitió por primera vez en febrero de 1986, cuatro meses después de su muerte, el aviso contra el tabaco que había grabado. (Los Angeles Times, 20 de febrero de 1986.)
Nat King Cole (1919–1965), cantante y pianista. Gran fumador de cigarrillos; murió de cáncer de pulmón el 15 de febrero de 1965, a los 45 años, semanas después de que le extirparan el pulmón izquierdo. (New York Daily News, 16 de febrero de 1965.)
Edward R. Murrow (1908–1965), periodista de la CBS. Fumaba sin parar, unos tres paquetes diarios de cigarrillos sin filtro; murió de cáncer de pulmón el 27 de abril de 1965, a los 57 años. (Necrológica del New York Times.)
Humphrey Bogart (1899–1957), actor. Gran fumador y gran bebedor, dos causas conocidas del cáncer de esófago, del que murió el 14 de enero de 1957. (Entertainment Weekly, 14 de enero de 1994.)
Jorge VI (1895–1952), rey del Reino Unido. Gran fumador de cigarrillos; en septiembre de 1951 le extirparon el pulmón izquierdo por un cáncer, y murió mientras dormía de una trombosis coronaria el 6 de febrero de 1952, a los 56 años. (Cardiovascular Pathology, 2021.)
Ulysses S. Grant (1822–1885), general y 18.º presidente de Estados Unidos. Gran fumador de puros que de joven había mascado tabaco; murió de cáncer de lengua y garganta el 23 de julio de 1885, a los 63 años. (Ron Chernow, Grant, 2017.)
Wayne McLaren (1940–1992), jinete de rodeo y modelo de los anuncios de Marlboro. Fumó paquete y medio al día durante unos 25 años; murió de cáncer de pulmón el 22 de julio de 1992, a los 51 años, tras hacer campaña contra el tabaco en sus últimos años. (Seattle Times, 24 de julio de 1992.)
David McLean (hacia 1922–1995), actor de los anuncios de Marlboro desde los años sesenta. Fumador desde finales de los años treinta; tuvo enfisema desde finales de los ochenta y murió de cáncer de pulmón en octubre de 1995, a los 73 años. (Deseret News, 13 de septiembre de 1996.)
Eric Lawson (hacia 1941–2014), actor de los anuncios de Marlboro de 1978 a 1981. Fumó desde los 14 años; murió de insuficiencia respiratoria causada por una enfermedad pulmonar obstructiva crónica el 10 de enero de 2014, a los 72 años. (Columbus Dispatch, 29 de enero de 2014.)
Bill Tuttle (1929–1998), jardinero de las Grandes Ligas de béisbol. Mascó tabaco durante 37 años; sus médicos dijeron que fue la causa del cáncer de boca del que murió el 27 de julio de 1998, a los 69 años. En sus últimos años fue portavoz del National Spit Tobacco Education Program. (Tobacco Control, 1998.)
Leonard Nimoy (1931–2015), actor, el señor Spock de Star Trek. Fumó durante 37 años y lo dejó hacia 1985, pero en 2013 le diagnosticaron una enfermedad pulmonar obstructiva crónica, de la que murió el 27 de febrero de 2015, a los 83 años. (Centers for Disease Control and Prevention, Tips From Former Smokers.)
Peter Jennings (1938–2005), presentador de ABC News. Lo había dejado unos veinte años antes de su muerte, pero dijo que volvió a fumar en torno a los atentados de septiembre de 2001; murió de cáncer de pulmón el 7 de agosto de 2005, a los 67 años. (CNN, 8 de agosto de 2005.)
George Harrison (1943–2001), músico, los Beatles. Fumó desde la adolescencia hasta 1997, cuando lo trataron de un cáncer de garganta que atribuyó solo al tabaco; murió de un cáncer de pulmón extendido el 29 de noviembre de 2001, a los 58 años. (HealthDay, 30 de noviembre de 2001.)
@

#5
Fumar cigarrillos mata cada año a más de 480.000 estadounidenses, más de 
41.000 de ellos por el humo ajeno. Es más o menos una de cada cinco muertes en 
Estados Unidos, unas 1.300 al día. (Fuente: Centers for Disease Control and 
Prevention, Tips From Former Smokers.)

La cifra procede del informe del Surgeon General The Health Consequences of 
Smoking: 50 Years of Progress (2014), que contó las muertes de 2005 a 2009. El 
mismo informe halló que más de 16 millones de estadounidenses viven con una 
enfermedad causada por el tabaco y que los fumadores pierden de media más de 
una década de vida. De 1965 a 2014, el tabaco y el humo ajeno causaron unos 
20,8 millones de muertes prematuras en Estados Unidos. (Fuente: Centers for 
Disease Control and Prevention, NIOSH, Reports from the Surgeon General.)

El contador de la parte superior de esta ventana cuenta 400.000 muertes al 
año, unas 1.095 al día o una cada 79 segundos. Era la cifra redondeada del 
gobierno estadounidense a mediados de los años noventa: sus estimaciones eran 
390.000 muertes en 1985, más de 434.000 en 1988 y 418.690 en 1990. La 
estimación actual es aún mayor, así que la cifra real desde que abriste este 
programa es más o menos una quinta parte mayor de lo que muestra el contador.

Estimaciones para Estados Unidos a lo largo de los años, en muertes al año 
(Morbidity and Mortality Weekly Report e informes del Surgeon General de 1989 
y 2014): 1980, 270.000; 1985, 390.000; 1990, 418.690; 1995 a 1999, unas 
440.000; 2000 a 2004, 443.000; 2005 a 2009, unas 480.000.

En todo el mundo, el tabaco mata hasta a la mitad de quienes lo consumen: más 
de 8 millones de personas al año, más de 7 millones por su propio consumo y 
más de un millón que nunca fumaron pero respiraron el humo de otros. Unos 
1.250 millones de adultos consumían tabaco en 2022, uno de cada cinco, frente 
a uno de cada tres en 2000. (Fuente: Organización Mundial de la Salud, nota 
descriptiva sobre el tabaco e informe sobre las tendencias mundiales del 
tabaquismo, 2024.)

En 2008, la Organización Mundial de la Salud calculó que el tabaco mató a 100 
millones de personas en el siglo XX y que podría matar a mil millones en el 
XXI. (Fuente: WHO Report on the Global Tobacco Epidemic, 2008.) Cada persona 
que lo deja es una menos.
@
