<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Messages</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>the last of a list of choices, as in &quot;de, en, es or fr&quot;</extracomment>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>maze %1 seed %2: route %3 of %4 cells (%5%), %6 dead ends, %7 junctions on the route, %8 side branches %9 cells deep on average, %10 turns; a random walk takes %11 steps on average, a wall-follower %12</source>
        <translation>doolhof %1 startgetal %2: route van %3 van de %4 vakjes (%5%), %6 doodlopende gangen, %7 kruispunten op de route, %8 zijgangen van gemiddeld %9 vakjes diep, %10 bochten; een willekeurige wandeling neemt gemiddeld %11 stappen, wie de muur volgt %12</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>de pagina&apos;s konden niet worden getekend</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>Er is op deze computer geen printer ingesteld.</translation>
    </message>
    <message>
        <source>Printers are set up on this computer, but none of them is chosen as the default printer.</source>
        <translation>Er zijn printers ingesteld op deze computer, maar geen ervan is als standaardprinter gekozen.</translation>
    </message>
    <message>
        <source>The print system did not answer.</source>
        <translation>Het afdruksysteem gaf geen antwoord.</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the pages could not be drawn</source>
        <translation>kan niet afdrukken op &apos;%1&apos;: de pagina&apos;s konden niet worden getekend</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: %2</source>
        <translation>kan niet afdrukken op &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the connection to the print system was lost</source>
        <translation>kan niet afdrukken op &apos;%1&apos;: de verbinding met het afdruksysteem is verbroken</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the print system did not answer</source>
        <translation>kan niet afdrukken op &apos;%1&apos;: het afdruksysteem gaf geen antwoord</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (zie --help)</translation>
    </message>
    <message>
        <source>not enough memory to make the mazes: %1</source>
        <translation>niet genoeg geheugen om de doolhoven te maken: %1</translation>
    </message>
    <message>
        <source>cannot print: %1</source>
        <translation>kan niet afdrukken: %1</translation>
    </message>
    <message>
        <source>seed %1 (the same mazes again: --seed %1)</source>
        <translation>startgetal %1 (dezelfde doolhoven opnieuw: --seed %1)</translation>
    </message>
    <message>
        <source>no %1 maze found in %2 seeds from %3</source>
        <translation>geen %1 doolhof gevonden in %2 startgetallen vanaf %3</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>kan niet naar de standaarduitvoer schrijven</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows, each from %2 to %3, as in 30x20</source>
        <translation>onjuiste grootte &apos;%1&apos;: geef kolommen x rijen, elk van %2 tot %3, zoals 30x20</translation>
    </message>
    <message>
        <source>Makes perfect mazes without a window: worksheets, answer keys, pictures and text.</source>
        <translation>Maakt perfecte doolhoven zonder venster: werkbladen, oplossingen, afbeeldingen en tekst.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Toont deze hulp en stopt.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>How many mazes (default 1).</source>
        <translation>Hoeveel doolhoven (standaard 1).</translation>
    </message>
    <message>
        <source>Lists the maze kinds and ends.</source>
        <translation>Toont de soorten doolhoven en stopt.</translation>
    </message>
    <message>
        <source>easy, medium or hard: only mazes whose solvers&apos; steps fall in that level&apos;s band for the shape, size and kind, from successive seeds (default: any maze).</source>
        <translation>easy, medium of hard (makkelijk, gemiddeld, moeilijk): alleen doolhoven waarvan de stappen van de oplossers binnen de band van dat niveau vallen voor de vorm, de grootte en de soort, uit opeenvolgende startgetallen (standaard: elk doolhof).</translation>
    </message>
    <message>
        <source>Prints the measures of each maze on standard output, a line each, or as JSON with --stats=json; without -o, only them (default: none).</source>
        <translation>Schrijft de maten van elk doolhof naar de standaarduitvoer, een regel per doolhof, of als JSON met --stats=json; zonder -o alleen die (standaard: geen).</translation>
    </message>
    <message>
        <source>pdf, svg, png, bmp or txt (default: from the output name; txt on standard output without one).</source>
        <translation>pdf, svg, png, bmp of txt (standaard: volgens de uitvoernaam; zonder naam txt naar de standaarduitvoer).</translation>
    </message>
    <message>
        <source>Paper for PDF and printing: A4, Letter, Legal, A3, ... (default A4).</source>
        <translation>Papier voor PDF en afdrukken: A4, Letter, Legal, A3, … (standaard A4).</translation>
    </message>
    <message>
        <source>Writes the pages and messages in language CODE: %1 (default: the language of the user&apos;s locale, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG, else English).</source>
        <translation>Schrijft de pagina&apos;s en meldingen in de taal CODE: %1 (standaard: de taal van de gebruiker, uit LANGUAGE, LC_ALL, LC_MESSAGES of LANG, anders Engels).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>bad count &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>onjuist aantal &apos;%1&apos;: geef een getal van 1 tot %2</translation>
    </message>
    <message>
        <source>unknown maze kind &apos;%1&apos;: give %2</source>
        <translation>onbekende soort doolhof &apos;%1&apos;: geef %2</translation>
    </message>
    <message>
        <source>unknown difficulty &apos;%1&apos;: give easy, medium or hard</source>
        <translation>onbekende moeilijkheid &apos;%1&apos;: geef easy, medium of hard</translation>
    </message>
    <message>
        <source>bad seed &apos;%1&apos;: give a whole number from 0 to 18446744073709551615</source>
        <translation>onjuist startgetal &apos;%1&apos;: geef een geheel getal van 0 tot 18446744073709551615</translation>
    </message>
    <message>
        <source>empty output name</source>
        <translation>lege uitvoernaam</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: give %2</source>
        <translation>geen vertaling in &apos;%1&apos;: geef %2</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;: try A4, Letter, Legal or A3</source>
        <translation>onbekend papierformaat &apos;%1&apos;: probeer A4, Letter, Legal of A3</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: give pdf, svg, png, bmp or txt</source>
        <translation>onbekend formaat &apos;%1&apos;: geef pdf, svg, png, bmp of txt</translation>
    </message>
    <message>
        <source>unknown format of &apos;%1&apos;: name it .pdf, .svg, .png, .bmp or .txt, or give --format</source>
        <translation>onbekend formaat van &apos;%1&apos;: laat de naam eindigen op .pdf, .svg, .png, .bmp of .txt, of geef --format</translation>
    </message>
    <message>
        <source>%1 needs an output file: give -o FILE</source>
        <translation>%1 heeft een uitvoerbestand nodig: geef -o FILE</translation>
    </message>
    <message>
        <source>several %1 pictures cannot go to standard output: give -o with %n</source>
        <translation>meerdere %1-afbeeldingen kunnen niet naar de standaarduitvoer: geef -o met %n</translation>
    </message>
    <message>
        <source>%1 mazes need one file each: put %n in the output name</source>
        <translation>%1 doolhoven hebben elk een bestand nodig: zet %n in de uitvoernaam</translation>
    </message>
    <message>
        <source>the window&apos;s own: two walkers carve from the middle, taking turns</source>
        <translation>die van het venster: twee wandelaars graven om beurten vanuit het midden</translation>
    </message>
    <message>
        <source>long winding corridors, few dead ends</source>
        <translation>lange kronkelende gangen, weinig doodlopende</translation>
    </message>
    <message>
        <source>many short dead ends branching everywhere</source>
        <translation>veel korte doodlopende gangen die overal aftakken</translation>
    </message>
    <message>
        <source>short twisty passages grown from everywhere at once</source>
        <translation>korte bochtige gangetjes die overal tegelijk groeien</translation>
    </message>
    <message>
        <source>every perfect maze equally likely</source>
        <translation>elk perfect doolhof even waarschijnlijk</translation>
    </message>
    <message>
        <source>long corridors like the backtracker&apos;s</source>
        <translation>lange gangen zoals bij backtracker</translation>
    </message>
    <message>
        <source>row by row; a steady mix of corridors and dead ends</source>
        <translation>rij voor rij; een gelijkmatige mix van gangen en doodlopende stukken</translation>
    </message>
    <message>
        <source>easy: one open row along the top</source>
        <translation>makkelijk: één open rij langs de bovenkant</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>het is een socket, geen bestand</translation>
    </message>
    <message>
        <source>it is a block device, not a file</source>
        <translation>het is een blokapparaat, geen bestand</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: </source>
        <translation>kan &apos;%1&apos; niet schrijven: </translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kan niet naar de standaarduitvoer schrijven: %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>kan &apos;%1&apos; niet schrijven: %2</translation>
    </message>
    <message>
        <source>Makes maze 1 from seed S, maze k from S + k - 1 (default: a seed is drawn and shown).</source>
        <translation>Maakt doolhof 1 uit startgetal S, doolhof k uit S + k - 1 (standaard: een startgetal wordt getrokken en getoond).</translation>
    </message>
    <message>
        <source>Adds each maze again with its route: after all the puzzles of a PDF or text, or as a second file NAME-answer for pictures (default: puzzles only).</source>
        <translation>Voegt elk doolhof nog eens toe met zijn route: na alle opgaven van een PDF of tekst, of als tweede bestand NAME-answer bij afbeeldingen (standaard: alleen de opgaven).</translation>
    </message>
    <message>
        <source>Writes to FILE; %n in it becomes the maze&apos;s number, one file per maze; - is standard output (default: standard output).</source>
        <translation>Schrijft naar FILE; %n daarin wordt het nummer van het doolhof, één bestand per doolhof; - is de standaarduitvoer (standaard: de standaarduitvoer).</translation>
    </message>
    <message>
        <source>Prints TEXT above each maze with its number and seed, or at the top of a page of several (default: none).</source>
        <translation>Drukt TEXT boven elk doolhof af, met zijn nummer en startgetal, of bovenaan een pagina met meerdere (standaard: geen).</translation>
    </message>
    <message>
        <source>Mazes on each PDF or printed page: 1, 2, 4, 6 or 9, each numbered; the answer pages repeat the layout (default 1).</source>
        <translation>Doolhoven op elke PDF- of afgedrukte pagina: 1, 2, 4, 6 of 9, elk genummerd; de oplossingspagina&apos;s herhalen de indeling (standaard 1).</translation>
    </message>
    <message>
        <source>Puts a line for the pupil&apos;s name and the date on each puzzle page (default: none).</source>
        <translation>Zet op elke opgavepagina een regel voor de naam van de leerling en de datum (standaard: geen).</translation>
    </message>
    <message>
        <source>Prints TEXT under the title of each page (default: none).</source>
        <translation>Drukt TEXT af onder de titel van elke pagina (standaard: geen).</translation>
    </message>
    <message>
        <source>How answers show the route: bars, the window&apos;s black bars, or line, a line through the cells&apos; centres (default bars).</source>
        <translation>Hoe de oplossingen de route tonen: bars, de zwarte balken van het venster, of line, een lijn door het midden van de vakjes (standaard bars).</translation>
    </message>
    <message>
        <source>The colour of the answer line: a name such as grey for black-and-white printers, or #rrggbb (default %1).</source>
        <translation>De kleur van de oplossingslijn: een naam zoals grey voor zwart-witprinters, of #rrggbb (standaard %1).</translation>
    </message>
    <message>
        <source>Sends the pages to the default printer as well (default: no printing).</source>
        <translation>Stuurt de pagina&apos;s ook naar de standaardprinter (standaard: niet afdrukken).</translation>
    </message>
    <message>
        <source>Shows no progress and no drawn seed (default: both shown on a terminal).</source>
        <translation>Toont geen voortgang en geen getrokken startgetal (standaard: allebei op een terminal).</translation>
    </message>
    <message>
        <source>bad number of mazes a page &apos;%1&apos;: give 1, 2, 4, 6 or 9</source>
        <translation>onjuist aantal doolhoven per pagina &apos;%1&apos;: geef 1, 2, 4, 6 of 9</translation>
    </message>
    <message>
        <source>unknown answer style &apos;%1&apos;: give bars or line</source>
        <translation>onbekende weergave van de oplossing &apos;%1&apos;: geef bars of line</translation>
    </message>
    <message>
        <source>unknown colour &apos;%1&apos;: give a name such as grey or #rrggbb</source>
        <translation>onbekende kleur &apos;%1&apos;: geef een naam zoals grey of #rrggbb</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give the number of rings of a %2 maze, from %3 to %4</source>
        <translation>onjuiste grootte &apos;%1&apos;: geef het aantal ringen van een %2-doolhof, van %3 tot %4</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows of a %2 maze, %3 to %4 across and %5 to %6 down</source>
        <translation>onjuiste grootte &apos;%1&apos;: geef kolommen x rijen van een %2-doolhof, %3 tot %4 breed en %5 tot %6 hoog</translation>
    </message>
    <message>
        <source>Columns x rows, each 6 to 180 (default 30x30); a hex maze 3 to 100 hexagons across and down (default 20x16); a triangle maze 4 to 200 triangles across and 2 to 100 rows (default 30x15); a circle maze R, 2 to 40 rings round its centre (default 10).</source>
        <translation>Kolommen x rijen, elk 6 tot 180 (standaard 30x30); een hex-doolhof 3 tot 100 zeshoeken breed en hoog (standaard 20x16); een triangle-doolhof 4 tot 200 driehoeken breed en 2 tot 100 rijen (standaard 30x15); een circle-doolhof R, 2 tot 40 ringen rond het midden (standaard 10).</translation>
    </message>
    <message>
        <source>rect (default), hex, triangle or circle. A rect, hex or triangle maze is entered on its left side and left on its right; a circle maze is entered through its outer ring and ends at its centre. Hex, triangle and circle mazes are carved by backtracker unless --kind names another that carves any graph (not walkers, eller or sidewinder), and have no txt form.</source>
        <translation>rect (standaard), hex, triangle of circle. Een rect-, hex- of triangle-doolhof betreed je links en verlaat je rechts; een circle-doolhof betreed je door de buitenste ring en het eindigt in het midden. Hex-, triangle- en circle-doolhoven worden uitgegraven door backtracker, tenzij --kind een andere noemt die elke graaf uitgraaft (niet walkers, eller of sidewinder), en hebben geen txt-vorm.</translation>
    </message>
    <message>
        <source>How the maze is carved: %1 (default %2, backtracker for the other shapes; see --list-kinds).</source>
        <translation>Hoe het doolhof wordt uitgegraven: %1 (standaard %2, backtracker voor de andere vormen; zie --list-kinds).</translation>
    </message>
    <message>
        <source>unknown shape &apos;%1&apos;: give %2</source>
        <translation>onbekende vorm &apos;%1&apos;: geef %2</translation>
    </message>
    <message>
        <source>the %1 kind cannot make a %2 maze: give %3</source>
        <translation>de soort %1 kan geen %2-doolhof maken: geef %3</translation>
    </message>
    <message>
        <source>a %1 maze has no txt form: give -o FILE with .pdf, .svg, .png or .bmp</source>
        <translation>een %1-doolhof heeft geen txt-vorm: geef -o FILE met .pdf, .svg, .png of .bmp</translation>
    </message>
    <message>
        <source>Makes and draws N mazes at once; the output is the same for any N (default: the number of processors).</source>
        <translation>Maakt en tekent N doolhoven tegelijk; de uitvoer is dezelfde voor elke N (standaard: het aantal processors).</translation>
    </message>
    <message>
        <source>bad jobs &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>onjuist aantal taken &apos;%1&apos;: geef een getal van 1 tot %2</translation>
    </message>
</context>
<context>
    <name>PageWords</name>
    <message>
        <source>Maze</source>
        <comment>before a maze&apos;s number in its heading, and the title of a picture without --title</comment>
        <translation>Doolhof</translation>
    </message>
    <message>
        <source>Mazes</source>
        <comment>the title of a document of mazes without --title</comment>
        <translation>Doolhoven</translation>
    </message>
    <message>
        <source>answer</source>
        <comment>after the maze&apos;s number on an answer key&apos;s page, as on a worksheet&apos;s solution: &quot;Maze 3, answer&quot;</comment>
        <translation>oplossing</translation>
    </message>
    <message>
        <source>seed</source>
        <comment>before the number that makes the same maze again (--seed): &quot;seed 41&quot;</comment>
        <translation>startgetal</translation>
    </message>
    <message>
        <source>seeds</source>
        <comment>before the numbers of the mazes of a page: &quot;seeds 40-45&quot;</comment>
        <translation>startgetallen</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>before the line for the pupil&apos;s name</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>before the line for the date</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the mark at a maze&apos;s entrance</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <comment>the mark at a maze&apos;s exit</comment>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Made by %1 from seed %2</source>
        <comment>the description of a picture: the program and the seed</comment>
        <translation>Gemaakt met %1 uit startgetal %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenten:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Ontbrekende waarde na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Onverwachte waarde na &apos;%1&apos;.</translation>
    </message>
</context>
</TS>
