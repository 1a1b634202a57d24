<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Messages</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>the last of a list of choices, as in &quot;de, en, es or fr&quot;</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>maze %1 seed %2: route %3 of %4 cells (%5%), %6 dead ends, %7 junctions on the route, %8 side branches %9 cells deep on average, %10 turns; a random walk takes %11 steps on average, a wall-follower %12</source>
        <translation>laberinto %1 semilla %2: camino de %3 de %4 casillas (%5 %), %6 callejones sin salida, %7 cruces en el camino, %8 ramales de %9 casillas de fondo de media, %10 giros; un paseo al azar da %11 pasos de media, quien sigue la pared %12</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>no se pudieron dibujar las páginas</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>No hay ninguna impresora instalada en este ordenador.</translation>
    </message>
    <message>
        <source>Printers are set up on this computer, but none of them is chosen as the default printer.</source>
        <translation>Hay impresoras instaladas en este ordenador, pero ninguna está elegida como impresora predeterminada.</translation>
    </message>
    <message>
        <source>The print system did not answer.</source>
        <translation>El sistema de impresión no respondió.</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the pages could not be drawn</source>
        <translation>no se puede imprimir en «%1»: no se pudieron dibujar las páginas</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: %2</source>
        <translation>no se puede imprimir en «%1»: %2</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the connection to the print system was lost</source>
        <translation>no se puede imprimir en «%1»: se perdió la conexión con el sistema de impresión</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the print system did not answer</source>
        <translation>no se puede imprimir en «%1»: el sistema de impresión no respondió</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (véase --help)</translation>
    </message>
    <message>
        <source>not enough memory to make the mazes: %1</source>
        <translation>no hay memoria suficiente para hacer los laberintos: %1</translation>
    </message>
    <message>
        <source>cannot print: %1</source>
        <translation>no se puede imprimir: %1</translation>
    </message>
    <message>
        <source>seed %1 (the same mazes again: --seed %1)</source>
        <translation>semilla %1 (los mismos laberintos otra vez: --seed %1)</translation>
    </message>
    <message>
        <source>no %1 maze found in %2 seeds from %3</source>
        <translation>no se encontró ningún laberinto %1 en %2 semillas desde %3</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>no se puede escribir en la salida estándar</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows, each from %2 to %3, as in 30x20</source>
        <translation>tamaño incorrecto «%1»: indique columnas x filas, cada una de %2 a %3, como en 30x20</translation>
    </message>
    <message>
        <source>Makes perfect mazes without a window: worksheets, answer keys, pictures and text.</source>
        <translation>Hace laberintos perfectos sin ventana: fichas de trabajo, soluciones, imágenes y texto.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>How many mazes (default 1).</source>
        <translation>Cuántos laberintos (por defecto 1).</translation>
    </message>
    <message>
        <source>Lists the maze kinds and ends.</source>
        <translation>Enumera los tipos de laberinto y termina.</translation>
    </message>
    <message>
        <source>easy, medium or hard: only mazes whose solvers&apos; steps fall in that level&apos;s band for the shape, size and kind, from successive seeds (default: any maze).</source>
        <translation>easy, medium o hard (fácil, medio, difícil): solo laberintos cuyos pasos de los resolutores caen en la franja de ese nivel para la forma, el tamaño y el tipo, a partir de semillas sucesivas (por defecto: cualquier laberinto).</translation>
    </message>
    <message>
        <source>Prints the measures of each maze on standard output, a line each, or as JSON with --stats=json; without -o, only them (default: none).</source>
        <translation>Escribe las medidas de cada laberinto en la salida estándar, una línea cada uno, o en JSON con --stats=json; sin -o, solo ellas (por defecto: ninguna).</translation>
    </message>
    <message>
        <source>pdf, svg, png, bmp or txt (default: from the output name; txt on standard output without one).</source>
        <translation>pdf, svg, png, bmp o txt (por defecto: según el nombre de salida; txt en la salida estándar si no hay ninguno).</translation>
    </message>
    <message>
        <source>Paper for PDF and printing: A4, Letter, Legal, A3, ... (default A4).</source>
        <translation>Papel para el PDF y la impresión: A4, Letter, Legal, A3… (por defecto A4).</translation>
    </message>
    <message>
        <source>Writes the pages and messages in language CODE: %1 (default: the language of the user&apos;s locale, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG, else English).</source>
        <translation>Escribe las páginas y los mensajes en el idioma CODE: %1 (por defecto: el idioma del usuario, según LANGUAGE, LC_ALL, LC_MESSAGES o LANG; si no, inglés).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>bad count &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>cantidad incorrecta «%1»: indique un número de 1 a %2</translation>
    </message>
    <message>
        <source>unknown maze kind &apos;%1&apos;: give %2</source>
        <translation>tipo de laberinto desconocido «%1»: indique %2</translation>
    </message>
    <message>
        <source>unknown difficulty &apos;%1&apos;: give easy, medium or hard</source>
        <translation>dificultad desconocida «%1»: indique easy, medium o hard</translation>
    </message>
    <message>
        <source>bad seed &apos;%1&apos;: give a whole number from 0 to 18446744073709551615</source>
        <translation>semilla incorrecta «%1»: indique un número entero de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>empty output name</source>
        <translation>nombre de salida vacío</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: give %2</source>
        <translation>no hay traducción al «%1»: indique %2</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;: try A4, Letter, Legal or A3</source>
        <translation>tamaño de papel desconocido «%1»: pruebe A4, Letter, Legal o A3</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: give pdf, svg, png, bmp or txt</source>
        <translation>formato desconocido «%1»: indique pdf, svg, png, bmp o txt</translation>
    </message>
    <message>
        <source>unknown format of &apos;%1&apos;: name it .pdf, .svg, .png, .bmp or .txt, or give --format</source>
        <translation>formato desconocido de «%1»: termine el nombre en .pdf, .svg, .png, .bmp o .txt, o indique --format</translation>
    </message>
    <message>
        <source>%1 needs an output file: give -o FILE</source>
        <translation>%1 necesita un archivo de salida: indique -o FILE</translation>
    </message>
    <message>
        <source>several %1 pictures cannot go to standard output: give -o with %n</source>
        <translation>varias imágenes %1 no pueden ir a la salida estándar: indique -o con %n</translation>
    </message>
    <message>
        <source>%1 mazes need one file each: put %n in the output name</source>
        <translation>%1 laberintos necesitan un archivo cada uno: ponga %n en el nombre de salida</translation>
    </message>
    <message>
        <source>the window&apos;s own: two walkers carve from the middle, taking turns</source>
        <translation>el de la ventana: dos caminantes excavan desde el centro, por turnos</translation>
    </message>
    <message>
        <source>long winding corridors, few dead ends</source>
        <translation>pasillos largos y sinuosos, pocos callejones sin salida</translation>
    </message>
    <message>
        <source>many short dead ends branching everywhere</source>
        <translation>muchos callejones cortos que salen por todas partes</translation>
    </message>
    <message>
        <source>short twisty passages grown from everywhere at once</source>
        <translation>pasadizos cortos y retorcidos que crecen por todas partes a la vez</translation>
    </message>
    <message>
        <source>every perfect maze equally likely</source>
        <translation>todos los laberintos perfectos igual de probables</translation>
    </message>
    <message>
        <source>long corridors like the backtracker&apos;s</source>
        <translation>pasillos largos como los del backtracker</translation>
    </message>
    <message>
        <source>row by row; a steady mix of corridors and dead ends</source>
        <translation>fila a fila; una mezcla pareja de pasillos y callejones sin salida</translation>
    </message>
    <message>
        <source>easy: one open row along the top</source>
        <translation>fácil: una fila abierta a lo largo de la parte de arriba</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a block device, not a file</source>
        <translation>es un dispositivo de bloques, no un archivo</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: </source>
        <translation>no se puede escribir «%1»: </translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>no se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Makes maze 1 from seed S, maze k from S + k - 1 (default: a seed is drawn and shown).</source>
        <translation>Hace el laberinto 1 a partir de la semilla S, el laberinto k a partir de S + k - 1 (por defecto: se sortea una semilla y se muestra).</translation>
    </message>
    <message>
        <source>Adds each maze again with its route: after all the puzzles of a PDF or text, or as a second file NAME-answer for pictures (default: puzzles only).</source>
        <translation>Añade cada laberinto otra vez con su camino: después de todos los ejercicios de un PDF o un texto, o como un segundo archivo NAME-answer para las imágenes (por defecto: solo los ejercicios).</translation>
    </message>
    <message>
        <source>Writes to FILE; %n in it becomes the maze&apos;s number, one file per maze; - is standard output (default: standard output).</source>
        <translation>Escribe en FILE; %n en él se convierte en el número del laberinto, un archivo por laberinto; - es la salida estándar (por defecto: la salida estándar).</translation>
    </message>
    <message>
        <source>Prints TEXT above each maze with its number and seed, or at the top of a page of several (default: none).</source>
        <translation>Imprime TEXT encima de cada laberinto, con su número y su semilla, o arriba de una página con varios (por defecto: ninguno).</translation>
    </message>
    <message>
        <source>Mazes on each PDF or printed page: 1, 2, 4, 6 or 9, each numbered; the answer pages repeat the layout (default 1).</source>
        <translation>Laberintos en cada página del PDF o impresa: 1, 2, 4, 6 o 9, cada uno numerado; las páginas de soluciones repiten la disposición (por defecto 1).</translation>
    </message>
    <message>
        <source>Puts a line for the pupil&apos;s name and the date on each puzzle page (default: none).</source>
        <translation>Pone una línea para el nombre del alumno y la fecha en cada página de ejercicios (por defecto: ninguna).</translation>
    </message>
    <message>
        <source>Prints TEXT under the title of each page (default: none).</source>
        <translation>Imprime TEXT debajo del título de cada página (por defecto: ninguno).</translation>
    </message>
    <message>
        <source>How answers show the route: bars, the window&apos;s black bars, or line, a line through the cells&apos; centres (default bars).</source>
        <translation>Cómo muestran el camino las soluciones: bars, las barras negras de la ventana, o line, una línea por el centro de las casillas (por defecto bars).</translation>
    </message>
    <message>
        <source>The colour of the answer line: a name such as grey for black-and-white printers, or #rrggbb (default %1).</source>
        <translation>El color de la línea de la solución: un nombre como grey para impresoras en blanco y negro, o #rrggbb (por defecto %1).</translation>
    </message>
    <message>
        <source>Sends the pages to the default printer as well (default: no printing).</source>
        <translation>Envía además las páginas a la impresora predeterminada (por defecto: no se imprime).</translation>
    </message>
    <message>
        <source>Shows no progress and no drawn seed (default: both shown on a terminal).</source>
        <translation>No muestra el progreso ni la semilla sorteada (por defecto: ambos en un terminal).</translation>
    </message>
    <message>
        <source>bad number of mazes a page &apos;%1&apos;: give 1, 2, 4, 6 or 9</source>
        <translation>cantidad de laberintos por página incorrecta «%1»: indique 1, 2, 4, 6 o 9</translation>
    </message>
    <message>
        <source>unknown answer style &apos;%1&apos;: give bars or line</source>
        <translation>estilo de solución desconocido «%1»: indique bars o line</translation>
    </message>
    <message>
        <source>unknown colour &apos;%1&apos;: give a name such as grey or #rrggbb</source>
        <translation>color desconocido «%1»: indique un nombre como grey o #rrggbb</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give the number of rings of a %2 maze, from %3 to %4</source>
        <translation>tamaño incorrecto «%1»: indique el número de anillos de un laberinto %2, de %3 a %4</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows of a %2 maze, %3 to %4 across and %5 to %6 down</source>
        <translation>tamaño incorrecto «%1»: indique columnas x filas de un laberinto %2, de %3 a %4 de ancho y de %5 a %6 de alto</translation>
    </message>
    <message>
        <source>Columns x rows, each 6 to 180 (default 30x30); a hex maze 3 to 100 hexagons across and down (default 20x16); a triangle maze 4 to 200 triangles across and 2 to 100 rows (default 30x15); a circle maze R, 2 to 40 rings round its centre (default 10).</source>
        <translation>Columnas x filas, cada una de 6 a 180 (por defecto 30x30); un laberinto hex de 3 a 100 hexágonos de ancho y de alto (por defecto 20x16); un laberinto triangle de 4 a 200 triángulos de ancho y de 2 a 100 filas (por defecto 30x15); un laberinto circle R, de 2 a 40 anillos alrededor de su centro (por defecto 10).</translation>
    </message>
    <message>
        <source>rect (default), hex, triangle or circle. A rect, hex or triangle maze is entered on its left side and left on its right; a circle maze is entered through its outer ring and ends at its centre. Hex, triangle and circle mazes are carved by backtracker unless --kind names another that carves any graph (not walkers, eller or sidewinder), and have no txt form.</source>
        <translation>rect (por defecto), hex, triangle o circle. En un laberinto rect, hex o triangle se entra por la izquierda y se sale por la derecha; en un laberinto circle se entra por su anillo exterior y termina en su centro. Los laberintos hex, triangle y circle los excava backtracker, salvo que --kind nombre otro que excave cualquier grafo (no walkers, eller ni sidewinder), y no tienen forma txt.</translation>
    </message>
    <message>
        <source>How the maze is carved: %1 (default %2, backtracker for the other shapes; see --list-kinds).</source>
        <translation>Cómo se excava el laberinto: %1 (por defecto %2, backtracker para las otras formas; véase --list-kinds).</translation>
    </message>
    <message>
        <source>unknown shape &apos;%1&apos;: give %2</source>
        <translation>forma desconocida «%1»: indique %2</translation>
    </message>
    <message>
        <source>the %1 kind cannot make a %2 maze: give %3</source>
        <translation>el tipo %1 no puede hacer un laberinto %2: indique %3</translation>
    </message>
    <message>
        <source>a %1 maze has no txt form: give -o FILE with .pdf, .svg, .png or .bmp</source>
        <translation>un laberinto %1 no tiene forma txt: indique -o FILE con .pdf, .svg, .png o .bmp</translation>
    </message>
    <message>
        <source>Makes and draws N mazes at once; the output is the same for any N (default: the number of processors).</source>
        <translation>Hace y dibuja N laberintos a la vez; la salida es la misma para cualquier N (por defecto: el número de procesadores).</translation>
    </message>
    <message>
        <source>bad jobs &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>número de tareas incorrecto «%1»: indique un número de 1 a %2</translation>
    </message>
</context>
<context>
    <name>PageWords</name>
    <message>
        <source>Maze</source>
        <comment>before a maze&apos;s number in its heading, and the title of a picture without --title</comment>
        <translation>Laberinto</translation>
    </message>
    <message>
        <source>Mazes</source>
        <comment>the title of a document of mazes without --title</comment>
        <translation>Laberintos</translation>
    </message>
    <message>
        <source>answer</source>
        <comment>after the maze&apos;s number on an answer key&apos;s page, as on a worksheet&apos;s solution: &quot;Maze 3, answer&quot;</comment>
        <translation>solución</translation>
    </message>
    <message>
        <source>seed</source>
        <comment>before the number that makes the same maze again (--seed): &quot;seed 41&quot;</comment>
        <translation>semilla</translation>
    </message>
    <message>
        <source>seeds</source>
        <comment>before the numbers of the mazes of a page: &quot;seeds 40-45&quot;</comment>
        <translation>semillas</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>before the line for the pupil&apos;s name</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>before the line for the date</comment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the mark at a maze&apos;s entrance</comment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Finish</source>
        <comment>the mark at a maze&apos;s exit</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Made by %1 from seed %2</source>
        <comment>the description of a picture: the program and the seed</comment>
        <translation>Creado con %1 a partir de la semilla %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta un valor después de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado después de «%1».</translation>
    </message>
</context>
</TS>
