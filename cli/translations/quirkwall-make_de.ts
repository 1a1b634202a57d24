<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Messages</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>the last of a list of choices, as in &quot;de, en, es or fr&quot;</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>maze %1 seed %2: route %3 of %4 cells (%5%), %6 dead ends, %7 junctions on the route, %8 side branches %9 cells deep on average, %10 turns; a random walk takes %11 steps on average, a wall-follower %12</source>
        <translation>Labyrinth %1 Startwert %2: Weg %3 von %4 Feldern (%5%), %6 Sackgassen, %7 Abzweigungen am Weg, %8 Seitengänge, im Mittel %9 Felder tief, %10 Kurven; ein Zufallsgänger braucht im Mittel %11 Schritte, wer der Wand folgt %12</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>die Seiten konnten nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>Printers are set up on this computer, but none of them is chosen as the default printer.</source>
        <translation>Auf diesem Computer sind Drucker eingerichtet, aber keiner ist als Standarddrucker gewählt.</translation>
    </message>
    <message>
        <source>The print system did not answer.</source>
        <translation>Das Drucksystem hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the pages could not be drawn</source>
        <translation>Drucken auf „%1“ nicht möglich: die Seiten konnten nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: %2</source>
        <translation>Drucken auf „%1“ nicht möglich: %2</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the connection to the print system was lost</source>
        <translation>Drucken auf „%1“ nicht möglich: die Verbindung zum Drucksystem ist abgebrochen</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the print system did not answer</source>
        <translation>Drucken auf „%1“ nicht möglich: das Drucksystem hat nicht geantwortet</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (siehe --help)</translation>
    </message>
    <message>
        <source>not enough memory to make the mazes: %1</source>
        <translation>nicht genug Speicher für die Labyrinthe: %1</translation>
    </message>
    <message>
        <source>cannot print: %1</source>
        <translation>Drucken nicht möglich: %1</translation>
    </message>
    <message>
        <source>seed %1 (the same mazes again: --seed %1)</source>
        <translation>Startwert %1 (dieselben Labyrinthe wieder: --seed %1)</translation>
    </message>
    <message>
        <source>no %1 maze found in %2 seeds from %3</source>
        <translation>kein Labyrinth der Stufe %1 unter %2 Startwerten ab %3 gefunden</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>Schreiben auf die Standardausgabe nicht möglich</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows, each from %2 to %3, as in 30x20</source>
        <translation>falsche Größe „%1“: Spalten x Zeilen angeben, jeweils %2 bis %3, etwa 30x20</translation>
    </message>
    <message>
        <source>Makes perfect mazes without a window: worksheets, answer keys, pictures and text.</source>
        <translation>Erstellt perfekte Labyrinthe ohne Fenster: Arbeitsblätter, Lösungsblätter, Bilder und Text.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version und endet.</translation>
    </message>
    <message>
        <source>How many mazes (default 1).</source>
        <translation>Wie viele Labyrinthe (Standard 1).</translation>
    </message>
    <message>
        <source>Lists the maze kinds and ends.</source>
        <translation>Listet die Arten von Labyrinthen auf und endet.</translation>
    </message>
    <message>
        <source>easy, medium or hard: only mazes whose solvers&apos; steps fall in that level&apos;s band for the shape, size and kind, from successive seeds (default: any maze).</source>
        <translation>easy, medium oder hard (leicht, mittel, schwer): nur Labyrinthe, bei denen die Schritte der Löser für Form, Größe und Art im Bereich dieser Stufe liegen, aus aufeinanderfolgenden Startwerten (Standard: jedes Labyrinth).</translation>
    </message>
    <message>
        <source>Prints the measures of each maze on standard output, a line each, or as JSON with --stats=json; without -o, only them (default: none).</source>
        <translation>Gibt die Kennzahlen jedes Labyrinths auf der Standardausgabe aus, je eine Zeile, oder mit --stats=json als JSON; ohne -o nur diese (Standard: keine).</translation>
    </message>
    <message>
        <source>pdf, svg, png, bmp or txt (default: from the output name; txt on standard output without one).</source>
        <translation>pdf, svg, png, bmp oder txt (Standard: nach dem Namen der Ausgabe; ohne ihn txt auf der Standardausgabe).</translation>
    </message>
    <message>
        <source>Paper for PDF and printing: A4, Letter, Legal, A3, ... (default A4).</source>
        <translation>Papier für PDF und Druck: A4, Letter, Legal, A3, … (Standard A4).</translation>
    </message>
    <message>
        <source>Writes the pages and messages in language CODE: %1 (default: the language of the user&apos;s locale, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG, else English).</source>
        <translation>Schreibt die Seiten und Meldungen in der Sprache CODE: %1 (Standard: die Sprache der Benutzerumgebung, aus LANGUAGE, LC_ALL, LC_MESSAGES oder LANG, sonst Englisch).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>bad count &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>falsche Anzahl „%1“: eine Zahl von 1 bis %2 angeben</translation>
    </message>
    <message>
        <source>unknown maze kind &apos;%1&apos;: give %2</source>
        <translation>unbekannte Art von Labyrinth „%1“: %2 angeben</translation>
    </message>
    <message>
        <source>unknown difficulty &apos;%1&apos;: give easy, medium or hard</source>
        <translation>unbekannte Schwierigkeit „%1“: easy, medium oder hard angeben</translation>
    </message>
    <message>
        <source>bad seed &apos;%1&apos;: give a whole number from 0 to 18446744073709551615</source>
        <translation>falscher Startwert „%1“: eine ganze Zahl von 0 bis 18446744073709551615 angeben</translation>
    </message>
    <message>
        <source>empty output name</source>
        <translation>leerer Name der Ausgabe</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: give %2</source>
        <translation>keine Übersetzung in „%1“: %2 angeben</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;: try A4, Letter, Legal or A3</source>
        <translation>unbekanntes Papierformat „%1“: etwa A4, Letter, Legal oder A3</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: give pdf, svg, png, bmp or txt</source>
        <translation>unbekanntes Format „%1“: pdf, svg, png, bmp oder txt angeben</translation>
    </message>
    <message>
        <source>unknown format of &apos;%1&apos;: name it .pdf, .svg, .png, .bmp or .txt, or give --format</source>
        <translation>unbekanntes Format von „%1“: den Namen auf .pdf, .svg, .png, .bmp oder .txt enden lassen oder --format angeben</translation>
    </message>
    <message>
        <source>%1 needs an output file: give -o FILE</source>
        <translation>%1 braucht eine Ausgabedatei: -o FILE angeben</translation>
    </message>
    <message>
        <source>several %1 pictures cannot go to standard output: give -o with %n</source>
        <translation>mehrere %1-Bilder können nicht auf die Standardausgabe: -o mit %n angeben</translation>
    </message>
    <message>
        <source>%1 mazes need one file each: put %n in the output name</source>
        <translation>%1 Labyrinthe brauchen je eine Datei: %n in den Namen der Ausgabe setzen</translation>
    </message>
    <message>
        <source>the window&apos;s own: two walkers carve from the middle, taking turns</source>
        <translation>die des Fensters: zwei Wanderer graben abwechselnd von der Mitte aus</translation>
    </message>
    <message>
        <source>long winding corridors, few dead ends</source>
        <translation>lange, verschlungene Gänge, wenige Sackgassen</translation>
    </message>
    <message>
        <source>many short dead ends branching everywhere</source>
        <translation>viele kurze Sackgassen, die überall abzweigen</translation>
    </message>
    <message>
        <source>short twisty passages grown from everywhere at once</source>
        <translation>kurze, gewundene Gänge, die überall zugleich wachsen</translation>
    </message>
    <message>
        <source>every perfect maze equally likely</source>
        <translation>jedes perfekte Labyrinth gleich wahrscheinlich</translation>
    </message>
    <message>
        <source>long corridors like the backtracker&apos;s</source>
        <translation>lange Gänge wie beim backtracker</translation>
    </message>
    <message>
        <source>row by row; a steady mix of corridors and dead ends</source>
        <translation>Zeile für Zeile; eine gleichmäßige Mischung aus Gängen und Sackgassen</translation>
    </message>
    <message>
        <source>easy: one open row along the top</source>
        <translation>leicht: oben eine durchgehend offene Zeile</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is a block device, not a file</source>
        <translation>es ist ein Blockgerät, keine Datei</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: </source>
        <translation>„%1“ kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>Schreiben auf die Standardausgabe nicht möglich: %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Makes maze 1 from seed S, maze k from S + k - 1 (default: a seed is drawn and shown).</source>
        <translation>Erstellt Labyrinth 1 aus Startwert S, Labyrinth k aus S + k - 1 (Standard: ein Startwert wird gezogen und angezeigt).</translation>
    </message>
    <message>
        <source>Adds each maze again with its route: after all the puzzles of a PDF or text, or as a second file NAME-answer for pictures (default: puzzles only).</source>
        <translation>Fügt jedes Labyrinth noch einmal mit seinem Weg hinzu: hinter allen Rätseln eines PDF oder Texts, oder bei Bildern als zweite Datei NAME-answer (Standard: nur die Rätsel).</translation>
    </message>
    <message>
        <source>Writes to FILE; %n in it becomes the maze&apos;s number, one file per maze; - is standard output (default: standard output).</source>
        <translation>Schreibt in FILE; %n darin wird zur Nummer des Labyrinths, eine Datei je Labyrinth; - ist die Standardausgabe (Standard: die Standardausgabe).</translation>
    </message>
    <message>
        <source>Prints TEXT above each maze with its number and seed, or at the top of a page of several (default: none).</source>
        <translation>Druckt TEXT über jedes Labyrinth, mit seiner Nummer und seinem Startwert, oder oben auf eine Seite mit mehreren (Standard: keiner).</translation>
    </message>
    <message>
        <source>Mazes on each PDF or printed page: 1, 2, 4, 6 or 9, each numbered; the answer pages repeat the layout (default 1).</source>
        <translation>Labyrinthe auf jeder PDF- oder Druckseite: 1, 2, 4, 6 oder 9, jedes nummeriert; die Lösungsseiten wiederholen die Anordnung (Standard 1).</translation>
    </message>
    <message>
        <source>Puts a line for the pupil&apos;s name and the date on each puzzle page (default: none).</source>
        <translation>Setzt auf jede Rätselseite eine Zeile für den Namen des Kindes und das Datum (Standard: keine).</translation>
    </message>
    <message>
        <source>Prints TEXT under the title of each page (default: none).</source>
        <translation>Druckt TEXT unter den Titel jeder Seite (Standard: keiner).</translation>
    </message>
    <message>
        <source>How answers show the route: bars, the window&apos;s black bars, or line, a line through the cells&apos; centres (default bars).</source>
        <translation>Wie die Lösungen den Weg zeigen: bars, die schwarzen Balken des Fensters, oder line, eine Linie durch die Mitten der Felder (Standard bars).</translation>
    </message>
    <message>
        <source>The colour of the answer line: a name such as grey for black-and-white printers, or #rrggbb (default %1).</source>
        <translation>Die Farbe der Lösungslinie: ein Name wie grey für Schwarzweißdrucker, oder #rrggbb (Standard %1).</translation>
    </message>
    <message>
        <source>Sends the pages to the default printer as well (default: no printing).</source>
        <translation>Schickt die Seiten außerdem an den Standarddrucker (Standard: kein Druck).</translation>
    </message>
    <message>
        <source>Shows no progress and no drawn seed (default: both shown on a terminal).</source>
        <translation>Zeigt keinen Fortschritt und keinen gezogenen Startwert (Standard: beides auf einem Terminal).</translation>
    </message>
    <message>
        <source>bad number of mazes a page &apos;%1&apos;: give 1, 2, 4, 6 or 9</source>
        <translation>falsche Anzahl von Labyrinthen je Seite „%1“: 1, 2, 4, 6 oder 9 angeben</translation>
    </message>
    <message>
        <source>unknown answer style &apos;%1&apos;: give bars or line</source>
        <translation>unbekannte Darstellung der Lösung „%1“: bars oder line angeben</translation>
    </message>
    <message>
        <source>unknown colour &apos;%1&apos;: give a name such as grey or #rrggbb</source>
        <translation>unbekannte Farbe „%1“: einen Namen wie grey oder #rrggbb angeben</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give the number of rings of a %2 maze, from %3 to %4</source>
        <translation>falsche Größe „%1“: die Zahl der Ringe eines %2-Labyrinths angeben, von %3 bis %4</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows of a %2 maze, %3 to %4 across and %5 to %6 down</source>
        <translation>falsche Größe „%1“: Spalten x Zeilen eines %2-Labyrinths angeben, %3 bis %4 breit und %5 bis %6 hoch</translation>
    </message>
    <message>
        <source>Columns x rows, each 6 to 180 (default 30x30); a hex maze 3 to 100 hexagons across and down (default 20x16); a triangle maze 4 to 200 triangles across and 2 to 100 rows (default 30x15); a circle maze R, 2 to 40 rings round its centre (default 10).</source>
        <translation>Spalten x Zeilen, jeweils 6 bis 180 (Standard 30x30); ein hex-Labyrinth 3 bis 100 Sechsecke breit und hoch (Standard 20x16); ein triangle-Labyrinth 4 bis 200 Dreiecke breit und 2 bis 100 Zeilen (Standard 30x15); ein circle-Labyrinth R, 2 bis 40 Ringe um seine Mitte (Standard 10).</translation>
    </message>
    <message>
        <source>rect (default), hex, triangle or circle. A rect, hex or triangle maze is entered on its left side and left on its right; a circle maze is entered through its outer ring and ends at its centre. Hex, triangle and circle mazes are carved by backtracker unless --kind names another that carves any graph (not walkers, eller or sidewinder), and have no txt form.</source>
        <translation>rect (Standard), hex, triangle oder circle. Ein rect-, hex- oder triangle-Labyrinth wird links betreten und rechts verlassen; ein circle-Labyrinth wird durch seinen äußeren Ring betreten und endet in seiner Mitte. hex-, triangle- und circle-Labyrinthe legt backtracker an, wenn --kind keine andere Art nennt, die jeden Graphen anlegt (nicht walkers, eller oder sidewinder), und sie haben keine txt-Form.</translation>
    </message>
    <message>
        <source>How the maze is carved: %1 (default %2, backtracker for the other shapes; see --list-kinds).</source>
        <translation>Wie das Labyrinth angelegt wird: %1 (Standard %2, bei den anderen Formen backtracker; siehe --list-kinds).</translation>
    </message>
    <message>
        <source>unknown shape &apos;%1&apos;: give %2</source>
        <translation>unbekannte Form „%1“: %2 angeben</translation>
    </message>
    <message>
        <source>the %1 kind cannot make a %2 maze: give %3</source>
        <translation>die Art %1 kann kein %2-Labyrinth anlegen: %3 angeben</translation>
    </message>
    <message>
        <source>a %1 maze has no txt form: give -o FILE with .pdf, .svg, .png or .bmp</source>
        <translation>ein %1-Labyrinth hat keine txt-Form: -o FILE mit .pdf, .svg, .png oder .bmp angeben</translation>
    </message>
    <message>
        <source>Makes and draws N mazes at once; the output is the same for any N (default: the number of processors).</source>
        <translation>Erstellt und zeichnet N Labyrinthe zugleich; die Ausgabe ist für jedes N dieselbe (Standard: die Zahl der Prozessoren).</translation>
    </message>
    <message>
        <source>bad jobs &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>falsche Zahl gleichzeitiger Aufträge „%1“: eine Zahl von 1 bis %2 angeben</translation>
    </message>
</context>
<context>
    <name>PageWords</name>
    <message>
        <source>Maze</source>
        <comment>before a maze&apos;s number in its heading, and the title of a picture without --title</comment>
        <translation>Labyrinth</translation>
    </message>
    <message>
        <source>Mazes</source>
        <comment>the title of a document of mazes without --title</comment>
        <translation>Labyrinthe</translation>
    </message>
    <message>
        <source>answer</source>
        <comment>after the maze&apos;s number on an answer key&apos;s page, as on a worksheet&apos;s solution: &quot;Maze 3, answer&quot;</comment>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>seed</source>
        <comment>before the number that makes the same maze again (--seed): &quot;seed 41&quot;</comment>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>seeds</source>
        <comment>before the numbers of the mazes of a page: &quot;seeds 40-45&quot;</comment>
        <translation>Startwerte</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>before the line for the pupil&apos;s name</comment>
        <translation>Name</translation>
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
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Made by %1 from seed %2</source>
        <comment>the description of a picture: the program and the seed</comment>
        <translation>Erstellt mit %1 aus Startwert %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Fehlender Wert nach „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
</TS>
