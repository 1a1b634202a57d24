<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Messages</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>the last of a list of choices, as in &quot;de, en, es or fr&quot;</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>maze %1 seed %2: route %3 of %4 cells (%5%), %6 dead ends, %7 junctions on the route, %8 side branches %9 cells deep on average, %10 turns; a random walk takes %11 steps on average, a wall-follower %12</source>
        <translation>labyrinthe %1 graine %2 : chemin de %3 cases sur %4 (%5 %), %6 impasses, %7 carrefours sur le chemin, %8 embranchements de %9 cases de profondeur en moyenne, %10 virages ; une marche au hasard prend %11 pas en moyenne, qui suit le mur %12</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>les pages n&apos;ont pas pu être dessinées</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>Aucune imprimante n&apos;est installée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Printers are set up on this computer, but none of them is chosen as the default printer.</source>
        <translation>Des imprimantes sont installées sur cet ordinateur, mais aucune n&apos;est choisie comme imprimante par défaut.</translation>
    </message>
    <message>
        <source>The print system did not answer.</source>
        <translation>Le système d&apos;impression n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the pages could not be drawn</source>
        <translation>impossible d&apos;imprimer sur « %1 » : les pages n&apos;ont pas pu être dessinées</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;imprimer sur « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the connection to the print system was lost</source>
        <translation>impossible d&apos;imprimer sur « %1 » : la connexion au système d&apos;impression a été perdue</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the print system did not answer</source>
        <translation>impossible d&apos;imprimer sur « %1 » : le système d&apos;impression n&apos;a pas répondu</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (voir --help)</translation>
    </message>
    <message>
        <source>not enough memory to make the mazes: %1</source>
        <translation>pas assez de mémoire pour faire les labyrinthes : %1</translation>
    </message>
    <message>
        <source>cannot print: %1</source>
        <translation>impossible d&apos;imprimer : %1</translation>
    </message>
    <message>
        <source>seed %1 (the same mazes again: --seed %1)</source>
        <translation>graine %1 (les mêmes labyrinthes à nouveau : --seed %1)</translation>
    </message>
    <message>
        <source>no %1 maze found in %2 seeds from %3</source>
        <translation>aucun labyrinthe de niveau %1 trouvé parmi %2 graines à partir de %3</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>impossible d&apos;écrire sur la sortie standard</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows, each from %2 to %3, as in 30x20</source>
        <translation>taille incorrecte « %1 » : indiquez colonnes x lignes, chacune de %2 à %3, par exemple 30x20</translation>
    </message>
    <message>
        <source>Makes perfect mazes without a window: worksheets, answer keys, pictures and text.</source>
        <translation>Crée des labyrinthes parfaits sans fenêtre : fiches d&apos;exercices, solutions, images et texte.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et termine.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et termine.</translation>
    </message>
    <message>
        <source>How many mazes (default 1).</source>
        <translation>Nombre de labyrinthes (par défaut 1).</translation>
    </message>
    <message>
        <source>Lists the maze kinds and ends.</source>
        <translation>Liste les sortes de labyrinthes et termine.</translation>
    </message>
    <message>
        <source>easy, medium or hard: only mazes whose solvers&apos; steps fall in that level&apos;s band for the shape, size and kind, from successive seeds (default: any maze).</source>
        <translation>easy, medium ou hard (facile, moyen, difficile) : seulement les labyrinthes dont les pas des solveurs tombent dans la plage de ce niveau pour la forme, la taille et la sorte, à partir de graines successives (par défaut : tout labyrinthe).</translation>
    </message>
    <message>
        <source>Prints the measures of each maze on standard output, a line each, or as JSON with --stats=json; without -o, only them (default: none).</source>
        <translation>Affiche les mesures de chaque labyrinthe sur la sortie standard, une ligne chacun, ou en JSON avec --stats=json ; sans -o, seulement elles (par défaut : aucune).</translation>
    </message>
    <message>
        <source>pdf, svg, png, bmp or txt (default: from the output name; txt on standard output without one).</source>
        <translation>pdf, svg, png, bmp ou txt (par défaut : d&apos;après le nom de sortie ; txt sur la sortie standard sans nom).</translation>
    </message>
    <message>
        <source>Paper for PDF and printing: A4, Letter, Legal, A3, ... (default A4).</source>
        <translation>Papier du PDF et de l&apos;impression : A4, Letter, Legal, A3… (par défaut A4).</translation>
    </message>
    <message>
        <source>Writes the pages and messages in language CODE: %1 (default: the language of the user&apos;s locale, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG, else English).</source>
        <translation>Écrit les pages et les messages dans la langue CODE : %1 (par défaut : la langue de l&apos;utilisateur, d&apos;après LANGUAGE, LC_ALL, LC_MESSAGES ou LANG, sinon l&apos;anglais).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>bad count &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>nombre incorrect « %1 » : indiquez un nombre de 1 à %2</translation>
    </message>
    <message>
        <source>unknown maze kind &apos;%1&apos;: give %2</source>
        <translation>sorte de labyrinthe inconnue « %1 » : indiquez %2</translation>
    </message>
    <message>
        <source>unknown difficulty &apos;%1&apos;: give easy, medium or hard</source>
        <translation>difficulté inconnue « %1 » : indiquez easy, medium ou hard</translation>
    </message>
    <message>
        <source>bad seed &apos;%1&apos;: give a whole number from 0 to 18446744073709551615</source>
        <translation>graine incorrecte « %1 » : indiquez un nombre entier de 0 à 18446744073709551615</translation>
    </message>
    <message>
        <source>empty output name</source>
        <translation>nom de sortie vide</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: give %2</source>
        <translation>pas de traduction en « %1 » : indiquez %2</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;: try A4, Letter, Legal or A3</source>
        <translation>format de papier inconnu « %1 » : essayez A4, Letter, Legal ou A3</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: give pdf, svg, png, bmp or txt</source>
        <translation>format inconnu « %1 » : indiquez pdf, svg, png, bmp ou txt</translation>
    </message>
    <message>
        <source>unknown format of &apos;%1&apos;: name it .pdf, .svg, .png, .bmp or .txt, or give --format</source>
        <translation>format inconnu pour « %1 » : terminez le nom par .pdf, .svg, .png, .bmp ou .txt, ou indiquez --format</translation>
    </message>
    <message>
        <source>%1 needs an output file: give -o FILE</source>
        <translation>%1 a besoin d&apos;un fichier de sortie : indiquez -o FILE</translation>
    </message>
    <message>
        <source>several %1 pictures cannot go to standard output: give -o with %n</source>
        <translation>plusieurs images %1 ne peuvent pas aller sur la sortie standard : indiquez -o avec %n</translation>
    </message>
    <message>
        <source>%1 mazes need one file each: put %n in the output name</source>
        <translation>%1 labyrinthes ont besoin d&apos;un fichier chacun : mettez %n dans le nom de sortie</translation>
    </message>
    <message>
        <source>the window&apos;s own: two walkers carve from the middle, taking turns</source>
        <translation>celle de la fenêtre : deux marcheurs creusent depuis le milieu, chacun à son tour</translation>
    </message>
    <message>
        <source>long winding corridors, few dead ends</source>
        <translation>de longs couloirs sinueux, peu d&apos;impasses</translation>
    </message>
    <message>
        <source>many short dead ends branching everywhere</source>
        <translation>beaucoup de petites impasses qui partent de partout</translation>
    </message>
    <message>
        <source>short twisty passages grown from everywhere at once</source>
        <translation>de courts passages tortueux qui poussent partout à la fois</translation>
    </message>
    <message>
        <source>every perfect maze equally likely</source>
        <translation>chaque labyrinthe parfait a la même chance</translation>
    </message>
    <message>
        <source>long corridors like the backtracker&apos;s</source>
        <translation>de longs couloirs comme ceux du backtracker</translation>
    </message>
    <message>
        <source>row by row; a steady mix of corridors and dead ends</source>
        <translation>ligne par ligne ; un mélange régulier de couloirs et d&apos;impasses</translation>
    </message>
    <message>
        <source>easy: one open row along the top</source>
        <translation>facile : une rangée ouverte tout le long du haut</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c&apos;est une socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a block device, not a file</source>
        <translation>c&apos;est un périphérique bloc, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: </source>
        <translation>impossible d&apos;écrire « %1 » : </translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Makes maze 1 from seed S, maze k from S + k - 1 (default: a seed is drawn and shown).</source>
        <translation>Crée le labyrinthe 1 à partir de la graine S, le labyrinthe k à partir de S + k - 1 (par défaut : une graine est tirée et affichée).</translation>
    </message>
    <message>
        <source>Adds each maze again with its route: after all the puzzles of a PDF or text, or as a second file NAME-answer for pictures (default: puzzles only).</source>
        <translation>Ajoute chaque labyrinthe une seconde fois avec son chemin : après tous les exercices d&apos;un PDF ou d&apos;un texte, ou en second fichier NAME-answer pour les images (par défaut : les exercices seuls).</translation>
    </message>
    <message>
        <source>Writes to FILE; %n in it becomes the maze&apos;s number, one file per maze; - is standard output (default: standard output).</source>
        <translation>Écrit dans FILE ; %n y devient le numéro du labyrinthe, un fichier par labyrinthe ; - est la sortie standard (par défaut : la sortie standard).</translation>
    </message>
    <message>
        <source>Prints TEXT above each maze with its number and seed, or at the top of a page of several (default: none).</source>
        <translation>Imprime TEXT au-dessus de chaque labyrinthe, avec son numéro et sa graine, ou en haut d&apos;une page qui en a plusieurs (par défaut : aucun).</translation>
    </message>
    <message>
        <source>Mazes on each PDF or printed page: 1, 2, 4, 6 or 9, each numbered; the answer pages repeat the layout (default 1).</source>
        <translation>Labyrinthes sur chaque page PDF ou imprimée : 1, 2, 4, 6 ou 9, chacun numéroté ; les pages de solutions reprennent la disposition (par défaut 1).</translation>
    </message>
    <message>
        <source>Puts a line for the pupil&apos;s name and the date on each puzzle page (default: none).</source>
        <translation>Met une ligne pour le nom de l&apos;élève et la date sur chaque page d&apos;exercices (par défaut : aucune).</translation>
    </message>
    <message>
        <source>Prints TEXT under the title of each page (default: none).</source>
        <translation>Imprime TEXT sous le titre de chaque page (par défaut : aucun).</translation>
    </message>
    <message>
        <source>How answers show the route: bars, the window&apos;s black bars, or line, a line through the cells&apos; centres (default bars).</source>
        <translation>Comment les solutions montrent le chemin : bars, les barres noires de la fenêtre, ou line, une ligne par le centre des cases (par défaut bars).</translation>
    </message>
    <message>
        <source>The colour of the answer line: a name such as grey for black-and-white printers, or #rrggbb (default %1).</source>
        <translation>La couleur de la ligne de solution : un nom comme grey pour les imprimantes noir et blanc, ou #rrggbb (par défaut %1).</translation>
    </message>
    <message>
        <source>Sends the pages to the default printer as well (default: no printing).</source>
        <translation>Envoie aussi les pages à l&apos;imprimante par défaut (par défaut : pas d&apos;impression).</translation>
    </message>
    <message>
        <source>Shows no progress and no drawn seed (default: both shown on a terminal).</source>
        <translation>N&apos;affiche ni la progression ni la graine tirée (par défaut : les deux sur un terminal).</translation>
    </message>
    <message>
        <source>bad number of mazes a page &apos;%1&apos;: give 1, 2, 4, 6 or 9</source>
        <translation>nombre de labyrinthes par page incorrect « %1 » : indiquez 1, 2, 4, 6 ou 9</translation>
    </message>
    <message>
        <source>unknown answer style &apos;%1&apos;: give bars or line</source>
        <translation>style de solution inconnu « %1 » : indiquez bars ou line</translation>
    </message>
    <message>
        <source>unknown colour &apos;%1&apos;: give a name such as grey or #rrggbb</source>
        <translation>couleur inconnue « %1 » : indiquez un nom comme grey ou #rrggbb</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give the number of rings of a %2 maze, from %3 to %4</source>
        <translation>taille incorrecte « %1 » : indiquez le nombre d&apos;anneaux d&apos;un labyrinthe %2, de %3 à %4</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows of a %2 maze, %3 to %4 across and %5 to %6 down</source>
        <translation>taille incorrecte « %1 » : indiquez colonnes x lignes d&apos;un labyrinthe %2, de %3 à %4 en largeur et de %5 à %6 en hauteur</translation>
    </message>
    <message>
        <source>Columns x rows, each 6 to 180 (default 30x30); a hex maze 3 to 100 hexagons across and down (default 20x16); a triangle maze 4 to 200 triangles across and 2 to 100 rows (default 30x15); a circle maze R, 2 to 40 rings round its centre (default 10).</source>
        <translation>Colonnes x lignes, chacune de 6 à 180 (par défaut 30x30) ; un labyrinthe hex de 3 à 100 hexagones en largeur et en hauteur (par défaut 20x16) ; un labyrinthe triangle de 4 à 200 triangles en largeur et de 2 à 100 lignes (par défaut 30x15) ; un labyrinthe circle R, de 2 à 40 anneaux autour de son centre (par défaut 10).</translation>
    </message>
    <message>
        <source>rect (default), hex, triangle or circle. A rect, hex or triangle maze is entered on its left side and left on its right; a circle maze is entered through its outer ring and ends at its centre. Hex, triangle and circle mazes are carved by backtracker unless --kind names another that carves any graph (not walkers, eller or sidewinder), and have no txt form.</source>
        <translation>rect (par défaut), hex, triangle ou circle. On entre dans un labyrinthe rect, hex ou triangle par la gauche et on en sort par la droite ; on entre dans un labyrinthe circle par son anneau extérieur et il finit en son centre. Les labyrinthes hex, triangle et circle sont creusés par backtracker, sauf si --kind en nomme une autre qui creuse tout graphe (pas walkers, eller ni sidewinder), et n&apos;ont pas de forme txt.</translation>
    </message>
    <message>
        <source>How the maze is carved: %1 (default %2, backtracker for the other shapes; see --list-kinds).</source>
        <translation>Façon de creuser le labyrinthe : %1 (par défaut %2, backtracker pour les autres formes ; voir --list-kinds).</translation>
    </message>
    <message>
        <source>unknown shape &apos;%1&apos;: give %2</source>
        <translation>forme inconnue « %1 » : indiquez %2</translation>
    </message>
    <message>
        <source>the %1 kind cannot make a %2 maze: give %3</source>
        <translation>la sorte %1 ne peut pas faire un labyrinthe %2 : indiquez %3</translation>
    </message>
    <message>
        <source>a %1 maze has no txt form: give -o FILE with .pdf, .svg, .png or .bmp</source>
        <translation>un labyrinthe %1 n&apos;a pas de forme txt : indiquez -o FILE avec .pdf, .svg, .png ou .bmp</translation>
    </message>
    <message>
        <source>Makes and draws N mazes at once; the output is the same for any N (default: the number of processors).</source>
        <translation>Crée et dessine N labyrinthes à la fois ; le résultat est le même pour tout N (par défaut : le nombre de processeurs).</translation>
    </message>
    <message>
        <source>bad jobs &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>nombre de tâches incorrect « %1 » : indiquez un nombre de 1 à %2</translation>
    </message>
</context>
<context>
    <name>PageWords</name>
    <message>
        <source>Maze</source>
        <comment>before a maze&apos;s number in its heading, and the title of a picture without --title</comment>
        <translation>Labyrinthe</translation>
    </message>
    <message>
        <source>Mazes</source>
        <comment>the title of a document of mazes without --title</comment>
        <translation>Labyrinthes</translation>
    </message>
    <message>
        <source>answer</source>
        <comment>after the maze&apos;s number on an answer key&apos;s page, as on a worksheet&apos;s solution: &quot;Maze 3, answer&quot;</comment>
        <translation>solution</translation>
    </message>
    <message>
        <source>seed</source>
        <comment>before the number that makes the same maze again (--seed): &quot;seed 41&quot;</comment>
        <translation>graine</translation>
    </message>
    <message>
        <source>seeds</source>
        <comment>before the numbers of the mazes of a page: &quot;seeds 40-45&quot;</comment>
        <translation>graines</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>before the line for the pupil&apos;s name</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>before the line for the date</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>the mark at a maze&apos;s entrance</comment>
        <translation>Départ</translation>
    </message>
    <message>
        <source>Finish</source>
        <comment>the mark at a maze&apos;s exit</comment>
        <translation>Arrivée</translation>
    </message>
    <message>
        <source>Made by %1 from seed %2</source>
        <comment>the description of a picture: the program and the seed</comment>
        <translation>Créé avec %1 à partir de la graine %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Usage : %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments :</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues : %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après « %1 ».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après « %1 ».</translation>
    </message>
</context>
</TS>
