<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Messages</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>the last of a list of choices, as in &quot;de, en, es or fr&quot;</extracomment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>maze %1 seed %2: route %3 of %4 cells (%5%), %6 dead ends, %7 junctions on the route, %8 side branches %9 cells deep on average, %10 turns; a random walk takes %11 steps on average, a wall-follower %12</source>
        <translation>labirinto %1 seme %2: percorso di %3 caselle su %4 (%5%), %6 vicoli ciechi, %7 incroci sul percorso, %8 diramazioni profonde in media %9 caselle, %10 curve; una camminata a caso fa in media %11 passi, chi segue il muro %12</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>non è stato possibile disegnare le pagine</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>Su questo computer non è configurata nessuna stampante.</translation>
    </message>
    <message>
        <source>Printers are set up on this computer, but none of them is chosen as the default printer.</source>
        <translation>Su questo computer ci sono stampanti configurate, ma nessuna è scelta come stampante predefinita.</translation>
    </message>
    <message>
        <source>The print system did not answer.</source>
        <translation>Il sistema di stampa non ha risposto.</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the pages could not be drawn</source>
        <translation>impossibile stampare su «%1»: non è stato possibile disegnare le pagine</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: %2</source>
        <translation>impossibile stampare su «%1»: %2</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the connection to the print system was lost</source>
        <translation>impossibile stampare su «%1»: la connessione al sistema di stampa si è interrotta</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the print system did not answer</source>
        <translation>impossibile stampare su «%1»: il sistema di stampa non ha risposto</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (vedi --help)</translation>
    </message>
    <message>
        <source>not enough memory to make the mazes: %1</source>
        <translation>memoria insufficiente per creare i labirinti: %1</translation>
    </message>
    <message>
        <source>cannot print: %1</source>
        <translation>impossibile stampare: %1</translation>
    </message>
    <message>
        <source>seed %1 (the same mazes again: --seed %1)</source>
        <translation>seme %1 (gli stessi labirinti di nuovo: --seed %1)</translation>
    </message>
    <message>
        <source>no %1 maze found in %2 seeds from %3</source>
        <translation>nessun labirinto %1 trovato in %2 semi a partire da %3</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossibile scrivere sull&apos;output standard</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows, each from %2 to %3, as in 30x20</source>
        <translation>dimensione errata «%1»: indica colonne x righe, ciascuna da %2 a %3, per esempio 30x20</translation>
    </message>
    <message>
        <source>Makes perfect mazes without a window: worksheets, answer keys, pictures and text.</source>
        <translation>Crea labirinti perfetti senza finestra: schede di esercizi, soluzioni, immagini e testo.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>How many mazes (default 1).</source>
        <translation>Quanti labirinti (predefinito 1).</translation>
    </message>
    <message>
        <source>Lists the maze kinds and ends.</source>
        <translation>Elenca i tipi di labirinto ed esce.</translation>
    </message>
    <message>
        <source>easy, medium or hard: only mazes whose solvers&apos; steps fall in that level&apos;s band for the shape, size and kind, from successive seeds (default: any maze).</source>
        <translation>easy, medium o hard (facile, medio, difficile): solo labirinti in cui i passi dei risolutori rientrano nella fascia di quel livello per la forma, la dimensione e il tipo, da semi successivi (predefinito: qualsiasi labirinto).</translation>
    </message>
    <message>
        <source>Prints the measures of each maze on standard output, a line each, or as JSON with --stats=json; without -o, only them (default: none).</source>
        <translation>Scrive le misure di ogni labirinto sull&apos;output standard, una riga ciascuno, o in JSON con --stats=json; senza -o, solo quelle (predefinito: nessuna).</translation>
    </message>
    <message>
        <source>pdf, svg, png, bmp or txt (default: from the output name; txt on standard output without one).</source>
        <translation>pdf, svg, png, bmp o txt (predefinito: dal nome di output; txt sull&apos;output standard se manca).</translation>
    </message>
    <message>
        <source>Paper for PDF and printing: A4, Letter, Legal, A3, ... (default A4).</source>
        <translation>Carta per il PDF e la stampa: A4, Letter, Legal, A3… (predefinito A4).</translation>
    </message>
    <message>
        <source>Writes the pages and messages in language CODE: %1 (default: the language of the user&apos;s locale, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG, else English).</source>
        <translation>Scrive le pagine e i messaggi nella lingua CODE: %1 (predefinito: la lingua dell&apos;utente, da LANGUAGE, LC_ALL, LC_MESSAGES o LANG, altrimenti l&apos;inglese).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>bad count &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>numero errato «%1»: indica un numero da 1 a %2</translation>
    </message>
    <message>
        <source>unknown maze kind &apos;%1&apos;: give %2</source>
        <translation>tipo di labirinto sconosciuto «%1»: indica %2</translation>
    </message>
    <message>
        <source>unknown difficulty &apos;%1&apos;: give easy, medium or hard</source>
        <translation>difficoltà sconosciuta «%1»: indica easy, medium o hard</translation>
    </message>
    <message>
        <source>bad seed &apos;%1&apos;: give a whole number from 0 to 18446744073709551615</source>
        <translation>seme errato «%1»: indica un numero intero da 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>empty output name</source>
        <translation>nome di output vuoto</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: give %2</source>
        <translation>nessuna traduzione in «%1»: indica %2</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;: try A4, Letter, Legal or A3</source>
        <translation>formato di carta sconosciuto «%1»: prova A4, Letter, Legal o A3</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: give pdf, svg, png, bmp or txt</source>
        <translation>formato sconosciuto «%1»: indica pdf, svg, png, bmp o txt</translation>
    </message>
    <message>
        <source>unknown format of &apos;%1&apos;: name it .pdf, .svg, .png, .bmp or .txt, or give --format</source>
        <translation>formato sconosciuto di «%1»: termina il nome con .pdf, .svg, .png, .bmp o .txt, oppure indica --format</translation>
    </message>
    <message>
        <source>%1 needs an output file: give -o FILE</source>
        <translation>%1 richiede un file di output: indica -o FILE</translation>
    </message>
    <message>
        <source>several %1 pictures cannot go to standard output: give -o with %n</source>
        <translation>più immagini %1 non possono andare sull&apos;output standard: indica -o con %n</translation>
    </message>
    <message>
        <source>%1 mazes need one file each: put %n in the output name</source>
        <translation>%1 labirinti richiedono un file ciascuno: metti %n nel nome di output</translation>
    </message>
    <message>
        <source>the window&apos;s own: two walkers carve from the middle, taking turns</source>
        <translation>quello della finestra: due camminatori scavano dal centro, a turno</translation>
    </message>
    <message>
        <source>long winding corridors, few dead ends</source>
        <translation>corridoi lunghi e tortuosi, pochi vicoli ciechi</translation>
    </message>
    <message>
        <source>many short dead ends branching everywhere</source>
        <translation>tanti vicoli ciechi corti che si diramano ovunque</translation>
    </message>
    <message>
        <source>short twisty passages grown from everywhere at once</source>
        <translation>passaggi corti e contorti che crescono ovunque insieme</translation>
    </message>
    <message>
        <source>every perfect maze equally likely</source>
        <translation>ogni labirinto perfetto ugualmente probabile</translation>
    </message>
    <message>
        <source>long corridors like the backtracker&apos;s</source>
        <translation>corridoi lunghi come quelli del backtracker</translation>
    </message>
    <message>
        <source>row by row; a steady mix of corridors and dead ends</source>
        <translation>riga per riga; un misto regolare di corridoi e vicoli ciechi</translation>
    </message>
    <message>
        <source>easy: one open row along the top</source>
        <translation>facile: una riga aperta lungo tutto il lato in alto</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>è un socket, non un file</translation>
    </message>
    <message>
        <source>it is a block device, not a file</source>
        <translation>è un dispositivo a blocchi, non un file</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: </source>
        <translation>impossibile scrivere «%1»: </translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossibile scrivere sull&apos;output standard: %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <source>Makes maze 1 from seed S, maze k from S + k - 1 (default: a seed is drawn and shown).</source>
        <translation>Crea il labirinto 1 dal seme S, il labirinto k da S + k - 1 (predefinito: viene estratto e mostrato un seme).</translation>
    </message>
    <message>
        <source>Adds each maze again with its route: after all the puzzles of a PDF or text, or as a second file NAME-answer for pictures (default: puzzles only).</source>
        <translation>Aggiunge ogni labirinto una seconda volta con il suo percorso: dopo tutti gli esercizi di un PDF o di un testo, o come secondo file NAME-answer per le immagini (predefinito: solo gli esercizi).</translation>
    </message>
    <message>
        <source>Writes to FILE; %n in it becomes the maze&apos;s number, one file per maze; - is standard output (default: standard output).</source>
        <translation>Scrive in FILE; %n al suo interno diventa il numero del labirinto, un file per labirinto; - è l&apos;output standard (predefinito: l&apos;output standard).</translation>
    </message>
    <message>
        <source>Prints TEXT above each maze with its number and seed, or at the top of a page of several (default: none).</source>
        <translation>Stampa TEXT sopra ogni labirinto, con il suo numero e il suo seme, o in cima a una pagina che ne ha più d&apos;uno (predefinito: nessuno).</translation>
    </message>
    <message>
        <source>Mazes on each PDF or printed page: 1, 2, 4, 6 or 9, each numbered; the answer pages repeat the layout (default 1).</source>
        <translation>Labirinti su ogni pagina PDF o stampata: 1, 2, 4, 6 o 9, ciascuno numerato; le pagine delle soluzioni ripetono la disposizione (predefinito 1).</translation>
    </message>
    <message>
        <source>Puts a line for the pupil&apos;s name and the date on each puzzle page (default: none).</source>
        <translation>Mette su ogni pagina di esercizi una riga per il nome dell&apos;alunno e la data (predefinito: nessuna).</translation>
    </message>
    <message>
        <source>Prints TEXT under the title of each page (default: none).</source>
        <translation>Stampa TEXT sotto il titolo di ogni pagina (predefinito: nessuno).</translation>
    </message>
    <message>
        <source>How answers show the route: bars, the window&apos;s black bars, or line, a line through the cells&apos; centres (default bars).</source>
        <translation>Come le soluzioni mostrano il percorso: bars, le barre nere della finestra, o line, una linea per il centro delle caselle (predefinito bars).</translation>
    </message>
    <message>
        <source>The colour of the answer line: a name such as grey for black-and-white printers, or #rrggbb (default %1).</source>
        <translation>Il colore della linea della soluzione: un nome come grey per le stampanti in bianco e nero, o #rrggbb (predefinito %1).</translation>
    </message>
    <message>
        <source>Sends the pages to the default printer as well (default: no printing).</source>
        <translation>Invia le pagine anche alla stampante predefinita (predefinito: nessuna stampa).</translation>
    </message>
    <message>
        <source>Shows no progress and no drawn seed (default: both shown on a terminal).</source>
        <translation>Non mostra né l&apos;avanzamento né il seme estratto (predefinito: entrambi su un terminale).</translation>
    </message>
    <message>
        <source>bad number of mazes a page &apos;%1&apos;: give 1, 2, 4, 6 or 9</source>
        <translation>numero di labirinti per pagina errato «%1»: indica 1, 2, 4, 6 o 9</translation>
    </message>
    <message>
        <source>unknown answer style &apos;%1&apos;: give bars or line</source>
        <translation>stile di soluzione sconosciuto «%1»: indica bars o line</translation>
    </message>
    <message>
        <source>unknown colour &apos;%1&apos;: give a name such as grey or #rrggbb</source>
        <translation>colore sconosciuto «%1»: indica un nome come grey o #rrggbb</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give the number of rings of a %2 maze, from %3 to %4</source>
        <translation>dimensione errata «%1»: indica il numero di anelli di un labirinto %2, da %3 a %4</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows of a %2 maze, %3 to %4 across and %5 to %6 down</source>
        <translation>dimensione errata «%1»: indica colonne x righe di un labirinto %2, da %3 a %4 in larghezza e da %5 a %6 in altezza</translation>
    </message>
    <message>
        <source>Columns x rows, each 6 to 180 (default 30x30); a hex maze 3 to 100 hexagons across and down (default 20x16); a triangle maze 4 to 200 triangles across and 2 to 100 rows (default 30x15); a circle maze R, 2 to 40 rings round its centre (default 10).</source>
        <translation>Colonne x righe, ciascuna da 6 a 180 (predefinito 30x30); un labirinto hex da 3 a 100 esagoni in larghezza e in altezza (predefinito 20x16); un labirinto triangle da 4 a 200 triangoli in larghezza e da 2 a 100 righe (predefinito 30x15); un labirinto circle R, da 2 a 40 anelli attorno al centro (predefinito 10).</translation>
    </message>
    <message>
        <source>rect (default), hex, triangle or circle. A rect, hex or triangle maze is entered on its left side and left on its right; a circle maze is entered through its outer ring and ends at its centre. Hex, triangle and circle mazes are carved by backtracker unless --kind names another that carves any graph (not walkers, eller or sidewinder), and have no txt form.</source>
        <translation>rect (predefinito), hex, triangle o circle. In un labirinto rect, hex o triangle si entra da sinistra e si esce da destra; in un labirinto circle si entra dall&apos;anello esterno e si arriva al centro. I labirinti hex, triangle e circle sono scavati da backtracker, a meno che --kind ne indichi un altro che scava qualsiasi grafo (non walkers, eller o sidewinder), e non hanno forma txt.</translation>
    </message>
    <message>
        <source>How the maze is carved: %1 (default %2, backtracker for the other shapes; see --list-kinds).</source>
        <translation>Come viene scavato il labirinto: %1 (predefinito %2, backtracker per le altre forme; vedi --list-kinds).</translation>
    </message>
    <message>
        <source>unknown shape &apos;%1&apos;: give %2</source>
        <translation>forma sconosciuta «%1»: indica %2</translation>
    </message>
    <message>
        <source>the %1 kind cannot make a %2 maze: give %3</source>
        <translation>il tipo %1 non può creare un labirinto %2: indica %3</translation>
    </message>
    <message>
        <source>a %1 maze has no txt form: give -o FILE with .pdf, .svg, .png or .bmp</source>
        <translation>un labirinto %1 non ha forma txt: indica -o FILE con .pdf, .svg, .png o .bmp</translation>
    </message>
    <message>
        <source>Makes and draws N mazes at once; the output is the same for any N (default: the number of processors).</source>
        <translation>Crea e disegna N labirinti alla volta; l&apos;output è lo stesso per qualsiasi N (predefinito: il numero di processori).</translation>
    </message>
    <message>
        <source>bad jobs &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>numero di lavori errato «%1»: indica un numero da 1 a %2</translation>
    </message>
</context>
<context>
    <name>PageWords</name>
    <message>
        <source>Maze</source>
        <comment>before a maze&apos;s number in its heading, and the title of a picture without --title</comment>
        <translation>Labirinto</translation>
    </message>
    <message>
        <source>Mazes</source>
        <comment>the title of a document of mazes without --title</comment>
        <translation>Labirinti</translation>
    </message>
    <message>
        <source>answer</source>
        <comment>after the maze&apos;s number on an answer key&apos;s page, as on a worksheet&apos;s solution: &quot;Maze 3, answer&quot;</comment>
        <translation>soluzione</translation>
    </message>
    <message>
        <source>seed</source>
        <comment>before the number that makes the same maze again (--seed): &quot;seed 41&quot;</comment>
        <translation>seme</translation>
    </message>
    <message>
        <source>seeds</source>
        <comment>before the numbers of the mazes of a page: &quot;seeds 40-45&quot;</comment>
        <translation>semi</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>before the line for the pupil&apos;s name</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>before the line for the date</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the mark at a maze&apos;s entrance</comment>
        <translation>Partenza</translation>
    </message>
    <message>
        <source>Finish</source>
        <comment>the mark at a maze&apos;s exit</comment>
        <translation>Arrivo</translation>
    </message>
    <message>
        <source>Made by %1 from seed %2</source>
        <comment>the description of a picture: the program and the seed</comment>
        <translation>Creato con %1 dal seme %2</translation>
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
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valore mancante dopo «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore inatteso dopo «%1».</translation>
    </message>
</context>
</TS>
