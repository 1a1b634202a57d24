<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Messages</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>the last of a list of choices, as in &quot;de, en, es or fr&quot;</extracomment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>maze %1 seed %2: route %3 of %4 cells (%5%), %6 dead ends, %7 junctions on the route, %8 side branches %9 cells deep on average, %10 turns; a random walk takes %11 steps on average, a wall-follower %12</source>
        <translation>labirynt %1, ziarno %2: droga przez %3 z %4 pól (%5%), ślepe zaułki: %6, rozwidlenia na drodze: %7, odgałęzienia: %8 (średnia głębokość w polach: %9), zakręty: %10; kroki błądzenia losowego, średnio: %11, trzymania się ściany: %12</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>nie udało się narysować stron</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>Na tym komputerze nie skonfigurowano żadnej drukarki.</translation>
    </message>
    <message>
        <source>Printers are set up on this computer, but none of them is chosen as the default printer.</source>
        <translation>Na tym komputerze są skonfigurowane drukarki, ale żadna nie jest wybrana jako domyślna.</translation>
    </message>
    <message>
        <source>The print system did not answer.</source>
        <translation>System drukowania nie odpowiedział.</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the pages could not be drawn</source>
        <translation>nie można drukować na „%1”: nie udało się narysować stron</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: %2</source>
        <translation>nie można drukować na „%1”: %2</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the connection to the print system was lost</source>
        <translation>nie można drukować na „%1”: połączenie z systemem drukowania zostało przerwane</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the print system did not answer</source>
        <translation>nie można drukować na „%1”: system drukowania nie odpowiedział</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (zob. --help)</translation>
    </message>
    <message>
        <source>not enough memory to make the mazes: %1</source>
        <translation>za mało pamięci, by utworzyć labirynty: %1</translation>
    </message>
    <message>
        <source>cannot print: %1</source>
        <translation>nie można drukować: %1</translation>
    </message>
    <message>
        <source>seed %1 (the same mazes again: --seed %1)</source>
        <translation>ziarno %1 (te same labirynty jeszcze raz: --seed %1)</translation>
    </message>
    <message>
        <source>no %1 maze found in %2 seeds from %3</source>
        <translation>nie znaleziono labiryntu %1 wśród %2 ziaren od %3</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>nie można pisać na standardowe wyjście</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows, each from %2 to %3, as in 30x20</source>
        <translation>zły rozmiar „%1”: podaj kolumny x wiersze, każde od %2 do %3, np. 30x20</translation>
    </message>
    <message>
        <source>Makes perfect mazes without a window: worksheets, answer keys, pictures and text.</source>
        <translation>Tworzy doskonałe labirynty bez okna: karty pracy, rozwiązania, obrazy i tekst.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Pokazuje tę pomoc i kończy.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Pokazuje wersję i kończy.</translation>
    </message>
    <message>
        <source>How many mazes (default 1).</source>
        <translation>Ile labiryntów (domyślnie 1).</translation>
    </message>
    <message>
        <source>Lists the maze kinds and ends.</source>
        <translation>Wypisuje rodzaje labiryntów i kończy.</translation>
    </message>
    <message>
        <source>easy, medium or hard: only mazes whose solvers&apos; steps fall in that level&apos;s band for the shape, size and kind, from successive seeds (default: any maze).</source>
        <translation>easy, medium lub hard (łatwy, średni, trudny): tylko labirynty, w których kroki rozwiązujących mieszczą się w przedziale tego poziomu dla kształtu, rozmiaru i rodzaju, z kolejnych ziaren (domyślnie: każdy labirynt).</translation>
    </message>
    <message>
        <source>Prints the measures of each maze on standard output, a line each, or as JSON with --stats=json; without -o, only them (default: none).</source>
        <translation>Wypisuje miary każdego labiryntu na standardowe wyjście, po jednym wierszu, albo jako JSON z --stats=json; bez -o tylko je (domyślnie: żadnych).</translation>
    </message>
    <message>
        <source>pdf, svg, png, bmp or txt (default: from the output name; txt on standard output without one).</source>
        <translation>pdf, svg, png, bmp lub txt (domyślnie: według nazwy wyjścia; bez niej txt na standardowe wyjście).</translation>
    </message>
    <message>
        <source>Paper for PDF and printing: A4, Letter, Legal, A3, ... (default A4).</source>
        <translation>Papier dla PDF i druku: A4, Letter, Legal, A3, … (domyślnie A4).</translation>
    </message>
    <message>
        <source>Writes the pages and messages in language CODE: %1 (default: the language of the user&apos;s locale, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG, else English).</source>
        <translation>Pisze strony i komunikaty w języku CODE: %1 (domyślnie: język użytkownika, z LANGUAGE, LC_ALL, LC_MESSAGES lub LANG, w przeciwnym razie angielski).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>bad count &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>zła liczba „%1”: podaj liczbę od 1 do %2</translation>
    </message>
    <message>
        <source>unknown maze kind &apos;%1&apos;: give %2</source>
        <translation>nieznany rodzaj labiryntu „%1”: podaj %2</translation>
    </message>
    <message>
        <source>unknown difficulty &apos;%1&apos;: give easy, medium or hard</source>
        <translation>nieznana trudność „%1”: podaj easy, medium lub hard</translation>
    </message>
    <message>
        <source>bad seed &apos;%1&apos;: give a whole number from 0 to 18446744073709551615</source>
        <translation>złe ziarno „%1”: podaj liczbę całkowitą od 0 do 18446744073709551615</translation>
    </message>
    <message>
        <source>empty output name</source>
        <translation>pusta nazwa wyjścia</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: give %2</source>
        <translation>brak tłumaczenia na „%1”: podaj %2</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;: try A4, Letter, Legal or A3</source>
        <translation>nieznany format papieru „%1”: spróbuj A4, Letter, Legal lub A3</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: give pdf, svg, png, bmp or txt</source>
        <translation>nieznany format „%1”: podaj pdf, svg, png, bmp lub txt</translation>
    </message>
    <message>
        <source>unknown format of &apos;%1&apos;: name it .pdf, .svg, .png, .bmp or .txt, or give --format</source>
        <translation>nieznany format „%1”: zakończ nazwę na .pdf, .svg, .png, .bmp lub .txt albo podaj --format</translation>
    </message>
    <message>
        <source>%1 needs an output file: give -o FILE</source>
        <translation>%1 wymaga pliku wyjściowego: podaj -o FILE</translation>
    </message>
    <message>
        <source>several %1 pictures cannot go to standard output: give -o with %n</source>
        <translation>kilka obrazów %1 nie może trafić na standardowe wyjście: podaj -o z %n</translation>
    </message>
    <message>
        <source>%1 mazes need one file each: put %n in the output name</source>
        <translation>liczba labiryntów: %1, a każdy potrzebuje osobnego pliku: umieść %n w nazwie wyjścia</translation>
    </message>
    <message>
        <source>the window&apos;s own: two walkers carve from the middle, taking turns</source>
        <translation>taki jak w oknie: dwóch wędrowców drąży na zmianę od środka</translation>
    </message>
    <message>
        <source>long winding corridors, few dead ends</source>
        <translation>długie, kręte korytarze, mało ślepych zaułków</translation>
    </message>
    <message>
        <source>many short dead ends branching everywhere</source>
        <translation>wiele krótkich ślepych zaułków rozgałęziających się wszędzie</translation>
    </message>
    <message>
        <source>short twisty passages grown from everywhere at once</source>
        <translation>krótkie, kręte przejścia rosnące wszędzie naraz</translation>
    </message>
    <message>
        <source>every perfect maze equally likely</source>
        <translation>każdy doskonały labirynt równie prawdopodobny</translation>
    </message>
    <message>
        <source>long corridors like the backtracker&apos;s</source>
        <translation>długie korytarze jak w backtracker</translation>
    </message>
    <message>
        <source>row by row; a steady mix of corridors and dead ends</source>
        <translation>wiersz po wierszu; równa mieszanka korytarzy i ślepych zaułków</translation>
    </message>
    <message>
        <source>easy: one open row along the top</source>
        <translation>łatwy: jeden otwarty wiersz wzdłuż górnej krawędzi</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>to gniazdo (socket), a nie plik</translation>
    </message>
    <message>
        <source>it is a block device, not a file</source>
        <translation>to urządzenie blokowe, a nie plik</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: </source>
        <translation>nie można zapisać „%1”: </translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>Makes maze 1 from seed S, maze k from S + k - 1 (default: a seed is drawn and shown).</source>
        <translation>Tworzy labirynt 1 z ziarna S, labirynt k z S + k - 1 (domyślnie: ziarno jest losowane i pokazywane).</translation>
    </message>
    <message>
        <source>Adds each maze again with its route: after all the puzzles of a PDF or text, or as a second file NAME-answer for pictures (default: puzzles only).</source>
        <translation>Dodaje każdy labirynt jeszcze raz z jego drogą: po wszystkich zadaniach w PDF lub tekście albo jako drugi plik NAME-answer dla obrazów (domyślnie: same zadania).</translation>
    </message>
    <message>
        <source>Writes to FILE; %n in it becomes the maze&apos;s number, one file per maze; - is standard output (default: standard output).</source>
        <translation>Zapisuje do FILE; %n w nazwie staje się numerem labiryntu, jeden plik na labirynt; - to standardowe wyjście (domyślnie: standardowe wyjście).</translation>
    </message>
    <message>
        <source>Prints TEXT above each maze with its number and seed, or at the top of a page of several (default: none).</source>
        <translation>Drukuje TEXT nad każdym labiryntem, z jego numerem i ziarnem, albo u góry strony z kilkoma (domyślnie: brak).</translation>
    </message>
    <message>
        <source>Mazes on each PDF or printed page: 1, 2, 4, 6 or 9, each numbered; the answer pages repeat the layout (default 1).</source>
        <translation>Labirynty na każdej stronie PDF lub wydruku: 1, 2, 4, 6 lub 9, każdy z numerem; strony rozwiązań powtarzają układ (domyślnie 1).</translation>
    </message>
    <message>
        <source>Puts a line for the pupil&apos;s name and the date on each puzzle page (default: none).</source>
        <translation>Dodaje na każdej stronie z zadaniami linię na imię i nazwisko ucznia oraz datę (domyślnie: brak).</translation>
    </message>
    <message>
        <source>Prints TEXT under the title of each page (default: none).</source>
        <translation>Drukuje TEXT pod tytułem każdej strony (domyślnie: brak).</translation>
    </message>
    <message>
        <source>How answers show the route: bars, the window&apos;s black bars, or line, a line through the cells&apos; centres (default bars).</source>
        <translation>Jak rozwiązania pokazują drogę: bars, czarne paski jak w oknie, albo line, linia przez środki pól (domyślnie bars).</translation>
    </message>
    <message>
        <source>The colour of the answer line: a name such as grey for black-and-white printers, or #rrggbb (default %1).</source>
        <translation>Kolor linii rozwiązania: nazwa, np. grey dla drukarek czarno-białych, albo #rrggbb (domyślnie %1).</translation>
    </message>
    <message>
        <source>Sends the pages to the default printer as well (default: no printing).</source>
        <translation>Wysyła strony także do drukarki domyślnej (domyślnie: bez drukowania).</translation>
    </message>
    <message>
        <source>Shows no progress and no drawn seed (default: both shown on a terminal).</source>
        <translation>Nie pokazuje postępu ani wylosowanego ziarna (domyślnie: oba na terminalu).</translation>
    </message>
    <message>
        <source>bad number of mazes a page &apos;%1&apos;: give 1, 2, 4, 6 or 9</source>
        <translation>zła liczba labiryntów na stronę „%1”: podaj 1, 2, 4, 6 lub 9</translation>
    </message>
    <message>
        <source>unknown answer style &apos;%1&apos;: give bars or line</source>
        <translation>nieznany styl rozwiązania „%1”: podaj bars lub line</translation>
    </message>
    <message>
        <source>unknown colour &apos;%1&apos;: give a name such as grey or #rrggbb</source>
        <translation>nieznany kolor „%1”: podaj nazwę, np. grey, albo #rrggbb</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give the number of rings of a %2 maze, from %3 to %4</source>
        <translation>zły rozmiar „%1”: podaj liczbę pierścieni labiryntu %2, od %3 do %4</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows of a %2 maze, %3 to %4 across and %5 to %6 down</source>
        <translation>zły rozmiar „%1”: podaj kolumny x wiersze labiryntu %2, od %3 do %4 wszerz i od %5 do %6 wzdłuż</translation>
    </message>
    <message>
        <source>Columns x rows, each 6 to 180 (default 30x30); a hex maze 3 to 100 hexagons across and down (default 20x16); a triangle maze 4 to 200 triangles across and 2 to 100 rows (default 30x15); a circle maze R, 2 to 40 rings round its centre (default 10).</source>
        <translation>Kolumny x wiersze, każde od 6 do 180 (domyślnie 30x30); labirynt hex: od 3 do 100 sześciokątów wszerz i wzdłuż (domyślnie 20x16); labirynt triangle: od 4 do 200 trójkątów wszerz i od 2 do 100 wierszy (domyślnie 30x15); labirynt circle: R, od 2 do 40 pierścieni wokół środka (domyślnie 10).</translation>
    </message>
    <message>
        <source>rect (default), hex, triangle or circle. A rect, hex or triangle maze is entered on its left side and left on its right; a circle maze is entered through its outer ring and ends at its centre. Hex, triangle and circle mazes are carved by backtracker unless --kind names another that carves any graph (not walkers, eller or sidewinder), and have no txt form.</source>
        <translation>rect (domyślnie), hex, triangle lub circle. Do labiryntu rect, hex lub triangle wchodzi się z lewej, a wychodzi z prawej; do labiryntu circle wchodzi się przez zewnętrzny pierścień, a kończy się w środku. Labirynty hex, triangle i circle drąży backtracker, chyba że --kind poda inny rodzaj, który drąży dowolny graf (nie walkers, eller ani sidewinder), i nie mają postaci txt.</translation>
    </message>
    <message>
        <source>How the maze is carved: %1 (default %2, backtracker for the other shapes; see --list-kinds).</source>
        <translation>Jak labirynt jest drążony: %1 (domyślnie %2, dla innych kształtów backtracker; zob. --list-kinds).</translation>
    </message>
    <message>
        <source>unknown shape &apos;%1&apos;: give %2</source>
        <translation>nieznany kształt „%1”: podaj %2</translation>
    </message>
    <message>
        <source>the %1 kind cannot make a %2 maze: give %3</source>
        <translation>rodzaj %1 nie tworzy labiryntu %2: podaj %3</translation>
    </message>
    <message>
        <source>a %1 maze has no txt form: give -o FILE with .pdf, .svg, .png or .bmp</source>
        <translation>labirynt %1 nie ma postaci txt: podaj -o FILE z .pdf, .svg, .png lub .bmp</translation>
    </message>
    <message>
        <source>Makes and draws N mazes at once; the output is the same for any N (default: the number of processors).</source>
        <translation>Tworzy i rysuje N labiryntów naraz; wynik jest taki sam dla każdego N (domyślnie: liczba procesorów).</translation>
    </message>
    <message>
        <source>bad jobs &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>zła liczba zadań „%1”: podaj liczbę od 1 do %2</translation>
    </message>
</context>
<context>
    <name>PageWords</name>
    <message>
        <source>Maze</source>
        <comment>before a maze&apos;s number in its heading, and the title of a picture without --title</comment>
        <translation>Labirynt</translation>
    </message>
    <message>
        <source>Mazes</source>
        <comment>the title of a document of mazes without --title</comment>
        <translation>Labirynty</translation>
    </message>
    <message>
        <source>answer</source>
        <comment>after the maze&apos;s number on an answer key&apos;s page, as on a worksheet&apos;s solution: &quot;Maze 3, answer&quot;</comment>
        <translation>rozwiązanie</translation>
    </message>
    <message>
        <source>seed</source>
        <comment>before the number that makes the same maze again (--seed): &quot;seed 41&quot;</comment>
        <translation>ziarno</translation>
    </message>
    <message>
        <source>seeds</source>
        <comment>before the numbers of the mazes of a page: &quot;seeds 40-45&quot;</comment>
        <translation>ziarna</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>before the line for the pupil&apos;s name</comment>
        <translation>Imię i nazwisko</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>before the line for the date</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the mark at a maze&apos;s entrance</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <comment>the mark at a maze&apos;s exit</comment>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Made by %1 from seed %2</source>
        <comment>the description of a picture: the program and the seed</comment>
        <translation>Utworzono w %1 z ziarna %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcje]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Brak wartości po „%1”.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nieoczekiwana wartość po „%1”.</translation>
    </message>
</context>
</TS>
