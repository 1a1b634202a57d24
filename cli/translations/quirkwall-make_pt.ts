<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Messages</name>
    <message>
        <source>%1 or %2</source>
        <extracomment>the last of a list of choices, as in &quot;de, en, es or fr&quot;</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>maze %1 seed %2: route %3 of %4 cells (%5%), %6 dead ends, %7 junctions on the route, %8 side branches %9 cells deep on average, %10 turns; a random walk takes %11 steps on average, a wall-follower %12</source>
        <translation>labirinto %1 semente %2: caminho de %3 de %4 casas (%5%), %6 becos sem saída, %7 cruzamentos no caminho, %8 ramais com %9 casas de fundo em média, %10 curvas; um passeio ao acaso leva %11 passos em média, quem segue a parede %12</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>não foi possível desenhar as páginas</translation>
    </message>
    <message>
        <source>No printer is set up on this computer.</source>
        <translation>Não há nenhuma impressora configurada neste computador.</translation>
    </message>
    <message>
        <source>Printers are set up on this computer, but none of them is chosen as the default printer.</source>
        <translation>Há impressoras configuradas neste computador, mas nenhuma está escolhida como impressora predefinida.</translation>
    </message>
    <message>
        <source>The print system did not answer.</source>
        <translation>O sistema de impressão não respondeu.</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the pages could not be drawn</source>
        <translation>não é possível imprimir em «%1»: não foi possível desenhar as páginas</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: %2</source>
        <translation>não é possível imprimir em «%1»: %2</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the connection to the print system was lost</source>
        <translation>não é possível imprimir em «%1»: a ligação ao sistema de impressão perdeu-se</translation>
    </message>
    <message>
        <source>cannot print on &apos;%1&apos;: the print system did not answer</source>
        <translation>não é possível imprimir em «%1»: o sistema de impressão não respondeu</translation>
    </message>
    <message>
        <source> (see --help)</source>
        <translation> (ver --help)</translation>
    </message>
    <message>
        <source>not enough memory to make the mazes: %1</source>
        <translation>memória insuficiente para criar os labirintos: %1</translation>
    </message>
    <message>
        <source>cannot print: %1</source>
        <translation>não é possível imprimir: %1</translation>
    </message>
    <message>
        <source>seed %1 (the same mazes again: --seed %1)</source>
        <translation>semente %1 (os mesmos labirintos outra vez: --seed %1)</translation>
    </message>
    <message>
        <source>no %1 maze found in %2 seeds from %3</source>
        <translation>nenhum labirinto %1 encontrado em %2 sementes a partir de %3</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>não é possível escrever na saída padrão</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows, each from %2 to %3, as in 30x20</source>
        <translation>tamanho errado «%1»: indique colunas x linhas, cada uma de %2 a %3, como em 30x20</translation>
    </message>
    <message>
        <source>Makes perfect mazes without a window: worksheets, answer keys, pictures and text.</source>
        <translation>Cria labirintos perfeitos sem janela: fichas de trabalho, soluções, imagens e texto.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra esta ajuda e termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra a versão e termina.</translation>
    </message>
    <message>
        <source>How many mazes (default 1).</source>
        <translation>Quantos labirintos (predefinição 1).</translation>
    </message>
    <message>
        <source>Lists the maze kinds and ends.</source>
        <translation>Lista os tipos de labirinto e termina.</translation>
    </message>
    <message>
        <source>easy, medium or hard: only mazes whose solvers&apos; steps fall in that level&apos;s band for the shape, size and kind, from successive seeds (default: any maze).</source>
        <translation>easy, medium ou hard (fácil, médio, difícil): só labirintos em que os passos dos resolvedores ficam na faixa desse nível para a forma, o tamanho e o tipo, a partir de sementes sucessivas (predefinição: qualquer labirinto).</translation>
    </message>
    <message>
        <source>Prints the measures of each maze on standard output, a line each, or as JSON with --stats=json; without -o, only them (default: none).</source>
        <translation>Escreve as medidas de cada labirinto na saída padrão, uma linha cada, ou em JSON com --stats=json; sem -o, só elas (predefinição: nenhuma).</translation>
    </message>
    <message>
        <source>pdf, svg, png, bmp or txt (default: from the output name; txt on standard output without one).</source>
        <translation>pdf, svg, png, bmp ou txt (predefinição: pelo nome de saída; txt na saída padrão sem nome).</translation>
    </message>
    <message>
        <source>Paper for PDF and printing: A4, Letter, Legal, A3, ... (default A4).</source>
        <translation>Papel para o PDF e a impressão: A4, Letter, Legal, A3, … (predefinição A4).</translation>
    </message>
    <message>
        <source>Writes the pages and messages in language CODE: %1 (default: the language of the user&apos;s locale, from LANGUAGE, LC_ALL, LC_MESSAGES or LANG, else English).</source>
        <translation>Escreve as páginas e as mensagens na língua CODE: %1 (predefinição: a língua do utilizador, a partir de LANGUAGE, LC_ALL, LC_MESSAGES ou LANG; senão, inglês).</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>bad count &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>quantidade errada «%1»: indique um número de 1 a %2</translation>
    </message>
    <message>
        <source>unknown maze kind &apos;%1&apos;: give %2</source>
        <translation>tipo de labirinto desconhecido «%1»: indique %2</translation>
    </message>
    <message>
        <source>unknown difficulty &apos;%1&apos;: give easy, medium or hard</source>
        <translation>dificuldade desconhecida «%1»: indique easy, medium ou hard</translation>
    </message>
    <message>
        <source>bad seed &apos;%1&apos;: give a whole number from 0 to 18446744073709551615</source>
        <translation>semente errada «%1»: indique um número inteiro de 0 a 18446744073709551615</translation>
    </message>
    <message>
        <source>empty output name</source>
        <translation>nome de saída vazio</translation>
    </message>
    <message>
        <source>no translation into &apos;%1&apos;: give %2</source>
        <translation>não há tradução para «%1»: indique %2</translation>
    </message>
    <message>
        <source>unknown paper size &apos;%1&apos;: try A4, Letter, Legal or A3</source>
        <translation>tamanho de papel desconhecido «%1»: experimente A4, Letter, Legal ou A3</translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: give pdf, svg, png, bmp or txt</source>
        <translation>formato desconhecido «%1»: indique pdf, svg, png, bmp ou txt</translation>
    </message>
    <message>
        <source>unknown format of &apos;%1&apos;: name it .pdf, .svg, .png, .bmp or .txt, or give --format</source>
        <translation>formato desconhecido de «%1»: termine o nome em .pdf, .svg, .png, .bmp ou .txt, ou indique --format</translation>
    </message>
    <message>
        <source>%1 needs an output file: give -o FILE</source>
        <translation>%1 precisa de um ficheiro de saída: indique -o FILE</translation>
    </message>
    <message>
        <source>several %1 pictures cannot go to standard output: give -o with %n</source>
        <translation>várias imagens %1 não podem ir para a saída padrão: indique -o com %n</translation>
    </message>
    <message>
        <source>%1 mazes need one file each: put %n in the output name</source>
        <translation>%1 labirintos precisam de um ficheiro cada: ponha %n no nome de saída</translation>
    </message>
    <message>
        <source>the window&apos;s own: two walkers carve from the middle, taking turns</source>
        <translation>o da janela: dois caminhantes escavam a partir do meio, à vez</translation>
    </message>
    <message>
        <source>long winding corridors, few dead ends</source>
        <translation>corredores longos e sinuosos, poucos becos sem saída</translation>
    </message>
    <message>
        <source>many short dead ends branching everywhere</source>
        <translation>muitos becos curtos que partem de todo o lado</translation>
    </message>
    <message>
        <source>short twisty passages grown from everywhere at once</source>
        <translation>passagens curtas e tortuosas que crescem por todo o lado ao mesmo tempo</translation>
    </message>
    <message>
        <source>every perfect maze equally likely</source>
        <translation>todos os labirintos perfeitos igualmente prováveis</translation>
    </message>
    <message>
        <source>long corridors like the backtracker&apos;s</source>
        <translation>corredores longos como os do backtracker</translation>
    </message>
    <message>
        <source>row by row; a steady mix of corridors and dead ends</source>
        <translation>linha a linha; uma mistura regular de corredores e becos sem saída</translation>
    </message>
    <message>
        <source>easy: one open row along the top</source>
        <translation>fácil: uma linha aberta ao longo de todo o topo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um ficheiro</translation>
    </message>
    <message>
        <source>it is a block device, not a file</source>
        <translation>é um dispositivo de blocos, não um ficheiro</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um ficheiro</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: </source>
        <translation>não é possível escrever «%1»: </translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>não é possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>não é possível escrever «%1»: %2</translation>
    </message>
    <message>
        <source>Makes maze 1 from seed S, maze k from S + k - 1 (default: a seed is drawn and shown).</source>
        <translation>Cria o labirinto 1 a partir da semente S, o labirinto k a partir de S + k - 1 (predefinição: é sorteada e mostrada uma semente).</translation>
    </message>
    <message>
        <source>Adds each maze again with its route: after all the puzzles of a PDF or text, or as a second file NAME-answer for pictures (default: puzzles only).</source>
        <translation>Junta cada labirinto outra vez com o seu caminho: depois de todos os exercícios de um PDF ou texto, ou como segundo ficheiro NAME-answer para as imagens (predefinição: só os exercícios).</translation>
    </message>
    <message>
        <source>Writes to FILE; %n in it becomes the maze&apos;s number, one file per maze; - is standard output (default: standard output).</source>
        <translation>Escreve em FILE; %n nele passa a ser o número do labirinto, um ficheiro por labirinto; - é a saída padrão (predefinição: a saída padrão).</translation>
    </message>
    <message>
        <source>Prints TEXT above each maze with its number and seed, or at the top of a page of several (default: none).</source>
        <translation>Imprime TEXT por cima de cada labirinto, com o seu número e a sua semente, ou no topo de uma página com vários (predefinição: nenhum).</translation>
    </message>
    <message>
        <source>Mazes on each PDF or printed page: 1, 2, 4, 6 or 9, each numbered; the answer pages repeat the layout (default 1).</source>
        <translation>Labirintos em cada página do PDF ou impressa: 1, 2, 4, 6 ou 9, cada um numerado; as páginas das soluções repetem a disposição (predefinição 1).</translation>
    </message>
    <message>
        <source>Puts a line for the pupil&apos;s name and the date on each puzzle page (default: none).</source>
        <translation>Põe uma linha para o nome do aluno e a data em cada página de exercícios (predefinição: nenhuma).</translation>
    </message>
    <message>
        <source>Prints TEXT under the title of each page (default: none).</source>
        <translation>Imprime TEXT por baixo do título de cada página (predefinição: nenhum).</translation>
    </message>
    <message>
        <source>How answers show the route: bars, the window&apos;s black bars, or line, a line through the cells&apos; centres (default bars).</source>
        <translation>Como as soluções mostram o caminho: bars, as barras pretas da janela, ou line, uma linha pelo centro das casas (predefinição bars).</translation>
    </message>
    <message>
        <source>The colour of the answer line: a name such as grey for black-and-white printers, or #rrggbb (default %1).</source>
        <translation>A cor da linha da solução: um nome como grey para impressoras a preto e branco, ou #rrggbb (predefinição %1).</translation>
    </message>
    <message>
        <source>Sends the pages to the default printer as well (default: no printing).</source>
        <translation>Envia também as páginas para a impressora predefinida (predefinição: sem impressão).</translation>
    </message>
    <message>
        <source>Shows no progress and no drawn seed (default: both shown on a terminal).</source>
        <translation>Não mostra o progresso nem a semente sorteada (predefinição: ambos num terminal).</translation>
    </message>
    <message>
        <source>bad number of mazes a page &apos;%1&apos;: give 1, 2, 4, 6 or 9</source>
        <translation>quantidade de labirintos por página errada «%1»: indique 1, 2, 4, 6 ou 9</translation>
    </message>
    <message>
        <source>unknown answer style &apos;%1&apos;: give bars or line</source>
        <translation>estilo de solução desconhecido «%1»: indique bars ou line</translation>
    </message>
    <message>
        <source>unknown colour &apos;%1&apos;: give a name such as grey or #rrggbb</source>
        <translation>cor desconhecida «%1»: indique um nome como grey ou #rrggbb</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give the number of rings of a %2 maze, from %3 to %4</source>
        <translation>tamanho errado «%1»: indique o número de anéis de um labirinto %2, de %3 a %4</translation>
    </message>
    <message>
        <source>bad size &apos;%1&apos;: give columns x rows of a %2 maze, %3 to %4 across and %5 to %6 down</source>
        <translation>tamanho errado «%1»: indique colunas x linhas de um labirinto %2, de %3 a %4 de largura e de %5 a %6 de altura</translation>
    </message>
    <message>
        <source>Columns x rows, each 6 to 180 (default 30x30); a hex maze 3 to 100 hexagons across and down (default 20x16); a triangle maze 4 to 200 triangles across and 2 to 100 rows (default 30x15); a circle maze R, 2 to 40 rings round its centre (default 10).</source>
        <translation>Colunas x linhas, cada uma de 6 a 180 (predefinição 30x30); um labirinto hex de 3 a 100 hexágonos de largura e de altura (predefinição 20x16); um labirinto triangle de 4 a 200 triângulos de largura e de 2 a 100 linhas (predefinição 30x15); um labirinto circle R, de 2 a 40 anéis à volta do centro (predefinição 10).</translation>
    </message>
    <message>
        <source>rect (default), hex, triangle or circle. A rect, hex or triangle maze is entered on its left side and left on its right; a circle maze is entered through its outer ring and ends at its centre. Hex, triangle and circle mazes are carved by backtracker unless --kind names another that carves any graph (not walkers, eller or sidewinder), and have no txt form.</source>
        <translation>rect (predefinição), hex, triangle ou circle. Num labirinto rect, hex ou triangle entra-se pela esquerda e sai-se pela direita; num labirinto circle entra-se pelo anel exterior e chega-se ao centro. Os labirintos hex, triangle e circle são escavados pelo backtracker, a não ser que --kind indique outro que escave qualquer grafo (não walkers, eller nem sidewinder), e não têm forma txt.</translation>
    </message>
    <message>
        <source>How the maze is carved: %1 (default %2, backtracker for the other shapes; see --list-kinds).</source>
        <translation>Como o labirinto é escavado: %1 (predefinição %2, backtracker para as outras formas; ver --list-kinds).</translation>
    </message>
    <message>
        <source>unknown shape &apos;%1&apos;: give %2</source>
        <translation>forma desconhecida «%1»: indique %2</translation>
    </message>
    <message>
        <source>the %1 kind cannot make a %2 maze: give %3</source>
        <translation>o tipo %1 não consegue criar um labirinto %2: indique %3</translation>
    </message>
    <message>
        <source>a %1 maze has no txt form: give -o FILE with .pdf, .svg, .png or .bmp</source>
        <translation>um labirinto %1 não tem forma txt: indique -o FILE com .pdf, .svg, .png ou .bmp</translation>
    </message>
    <message>
        <source>Makes and draws N mazes at once; the output is the same for any N (default: the number of processors).</source>
        <translation>Cria e desenha N labirintos de uma vez; a saída é a mesma para qualquer N (predefinição: o número de processadores).</translation>
    </message>
    <message>
        <source>bad jobs &apos;%1&apos;: give a number from 1 to %2</source>
        <translation>número de tarefas errado «%1»: indique um número de 1 a %2</translation>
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
        <translation>Labirintos</translation>
    </message>
    <message>
        <source>answer</source>
        <comment>after the maze&apos;s number on an answer key&apos;s page, as on a worksheet&apos;s solution: &quot;Maze 3, answer&quot;</comment>
        <translation>solução</translation>
    </message>
    <message>
        <source>seed</source>
        <comment>before the number that makes the same maze again (--seed): &quot;seed 41&quot;</comment>
        <translation>semente</translation>
    </message>
    <message>
        <source>seeds</source>
        <comment>before the numbers of the mazes of a page: &quot;seeds 40-45&quot;</comment>
        <translation>sementes</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>Finish</source>
        <comment>the mark at a maze&apos;s exit</comment>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Made by %1 from seed %2</source>
        <comment>the description of a picture: the program and the seed</comment>
        <translation>Criado com %1 a partir da semente %2</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilização: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta um valor depois de «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperado depois de «%1».</translation>
    </message>
</context>
</TS>
