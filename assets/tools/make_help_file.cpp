// Writes the help file of Quirkwall, "qwhlp4.hlp": one HTML page with a contents list and a
// topic for every command, window and file, linked to one another. The help viewer renders it.
//
// Usage: quirkwall_make_help <output directory>
// Writes <dir>/help/qwhlp4.hlp. The output depends on nothing but this source.

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "assets/tools/tool_output.h"

namespace {

// One entry of the help page. Page() pastes all three strings into the HTML as they are, without
// escaping, so a character such as & or < that is meant as text has to be written as an entity
// here. The pointers refer to string literals, which live as long as the program, so a Topic owns
// nothing and copying one copies only pointers.
struct Topic {
    // Becomes the anchor name of the topic's section and the target of its entry in the contents
    // list. All topics share one page, so an id must be unique across the groups, and "contents"
    // is already taken by the page heading. Topic bodies repeat ids by hand in their links:
    // renaming "cmd-build" means changing each "#cmd-build" as well, since the compiler sees only
    // text.
    const char* id;
    // Shown twice from this one string, as the link text in the contents list and as the heading
    // of the section, so the two cannot drift apart.
    const char* title;
    // Placed straight after the closed heading, so it brings its own paragraphs and lists and must
    // close them, or they would run on into the link and the topics that follow. The compiler
    // joins neighbouring literals with nothing between them: a space at a line break has to stand
    // inside the quotes, as in "6 to " followed by "180 cells".
    const char* body;  // HTML; links to other topics as <a href="#id">
};

// Orders the contents list under headings. The grouping shows only there: the sections further
// down follow the same order but carry no group title.
struct Group {
    const char* title;
    std::vector<Topic> topics;
};

// Hands out the whole text of the help as one table. A new topic needs only an entry here, because
// Page() derives both its contents line and its section from it.
const std::vector<Group>& Groups() {
    // Static, so the reference returned stays valid after the call and the table is built once, on
    // the first call, although Page() asks for it twice. The order of the entries is the order on
    // the page.
    static const std::vector<Group> groups = {
        {"Getting started",
         {
             {"overview", "What Quirkwall does",
              "<p>Quirkwall makes mazes to look at, solve and print. You choose a size from 6 to "
              "180 cells in each direction; Quirkwall carves a perfect maze, one with exactly one "
              "route between any two cells, opens an entrance in the left border and an exit in "
              "the right border, and draws it in the <a href=\"#main-window\">main window</a>.</p>"
              "<p>A maze is made in three steps:</p><ol>"
              "<li><a href=\"#cmd-initialize\">Initialize</a> the grid with the size you want;</li>"
              "<li><a href=\"#cmd-build\">Build</a> the maze;</li>"
              "<li>then <a href=\"#cmd-solution\">show its solution</a>, "
              "<a href=\"#cmd-print\">print</a> it or <a href=\"#cmd-save\">save</a> the "
              "picture.</li></ol>"
              "<p><a href=\"#cmd-new\">New</a> or <a href=\"#cmd-trash\">Trash</a> clears the maze "
              "so that you can start again.</p>"},
         }},
        {"Windows",
         {
             {"splash-window", "The start-up window",
              "<p>When Quirkwall starts it shows its start-up window with the program's name and "
              "logos, reads the <a href=\"#file-settings\">settings file</a> and, when sound is "
              "on, plays the <a href=\"#file-sounds\">start-up sound</a>. Press <b>Ok</b> to go on "
              "to the <a href=\"#main-window\">main window</a>.</p>"},
             {"main-window", "The main window",
              "<p>The main window holds the maze on the right and the "
              "<a href=\"#toolbar\">toolbar</a> on the left. Under the toolbar three lines show "
              "the width and height of the grid and the time the last build took. The menus "
              "<a href=\"#menu-file\">File</a>, <a href=\"#menu-maze\">Maze</a> and "
              "<a href=\"#menu-help\">Help</a> hold the commands.</p>"
              "<p>Closing the main window ends Quirkwall, as <a href=\"#cmd-exit\">Exit</a> "
              "does.</p>"},
             {"toolbar", "The toolbar",
              "<p>Twelve picture buttons, each with its caption above it. A button clicks when "
              "sound is on, shows itself pressed for a moment, then runs its command:</p><ul>"
              "<li><b>New</b>: <a href=\"#cmd-trash\">Trash</a> the maze;</li>"
              "<li><b>Dimensions</b>: <a href=\"#cmd-initialize\">Initialize</a>;</li>"
              "<li><b>Build</b>: <a href=\"#cmd-build\">Build Maze</a>;</li>"
              "<li><b>Solve Maze</b>: <a href=\"#cmd-solution\">Show Solution</a>;</li>"
              "<li><b>Print</b>: <a href=\"#cmd-print\">Print Maze</a>;</li>"
              "<li><b>Print Solution</b>: <a href=\"#cmd-print-solution\">Print with "
              "Solution</a>;</li>"
              "<li><b>Save As</b>: <a href=\"#cmd-save\">Save As</a>;</li>"
              "<li><b>Sound</b>: the <a href=\"#sound-dialog\">Sound dialog</a>;</li>"
              "<li><b>Help</b>: <a href=\"#cmd-help\">Help with Features</a>;</li>"
              "<li><b>Ordering</b>: the <a href=\"#ordering-window\">ordering window</a>;</li>"
              "<li><b>About</b>: the <a href=\"#about-box\">About box</a>;</li>"
              "<li><b>Quit</b>: <a href=\"#cmd-exit\">Exit</a>.</li></ul>"},
             {"dimensions-dialog", "The Maze Dimensions dialog",
              "<p>Choose the number of columns (Width) and rows (Height) of the next maze on the "
              "two scroll bars, each from 6 to 180; the labels show the values as you move them. "
              "<b>Done</b> makes the grid ready for <a href=\"#cmd-build\">Build</a>; "
              "<b>Cancel</b> closes the dialog and leaves the grid as it was.</p>"},
             {"progress-window", "The progress window",
              "<p>While Quirkwall builds, solves, draws or prints a maze, the window "
              "<i>One Moment Please...</i> shows what it is doing. It closes by itself when the "
              "work is done.</p>"},
             {"sound-dialog", "The Sound dialog",
              "<p>Opened with the <b>Sound</b> button of the <a href=\"#toolbar\">toolbar</a>. "
              "Choose <b>Sound On</b> or <b>Sound Off</b> for the clicks of the buttons and the "
              "start-up sound. <b>Done</b> uses the choice for this run; <b>Save</b> also keeps "
              "it in the <a href=\"#file-settings\">settings file</a> for the next runs.</p>"},
             {"about-box", "The About box",
              "<p>Shows the version of Quirkwall and a report on your computer: your name and "
              "organisation as the system records them, the kind, version and build of the "
              "operating system, the number and type of the processors, and the free physical "
              "memory, free swap space, free address space and the memory in use, brought up to "
              "date every second. <b>Ok</b> closes it; the main window stays usable while it is "
              "open.</p>"},
             {"contact-window", "The contact window",
              "<p>Tells you how to reach the author, by e-mail or by post. Close it with "
              "<b>Done</b>; the main window waits until you do.</p>"},
             {"ordering-window", "The ordering window",
              "<p>Gives the address of the maker's web page, where you can download, try and "
              "order other products. <b>Cancel</b> or the close box closes it.</p>"},
             {"help-viewer", "The help viewer",
              "<p>This window. Click a link to go to a topic; <b>Contents</b> comes back to the "
              "<a href=\"#contents\">list of topics</a>, <b>Back</b> and <b>Forward</b> retrace "
              "your steps. Each <a href=\"#cmd-help\">Help with Features</a> opens a new one.</p>"},
         }},
        {"Commands",
         {
             {"menu-file", "The File menu",
              "<p><a href=\"#cmd-new\">New</a>, <a href=\"#cmd-save\">Save As...</a>, "
              "<a href=\"#cmd-print\">Print Maze</a>, <a href=\"#cmd-print-solution\">Print with "
              "Solution</a> and <a href=\"#cmd-exit\">Exit</a>.</p>"},
             {"menu-maze", "The Maze menu",
              "<p><a href=\"#cmd-initialize\">Initialize</a>, <a href=\"#cmd-build\">Build "
              "Maze</a>, <a href=\"#cmd-solution\">Show Solution</a> and "
              "<a href=\"#cmd-trash\">Trash</a>.</p>"},
             {"menu-help", "The Help menu",
              "<p><a href=\"#ordering-window\">Ordering</a>, <a href=\"#about-box\">About "
              "Quirkwall</a>, <a href=\"#contact-window\">Contacting Author</a> and "
              "<a href=\"#cmd-help\">Help with Features</a>.</p>"},
             {"cmd-new", "New",
              "<p>File &gt; New clears the maze, as <a href=\"#cmd-trash\">Trash</a> does, but "
              "also when no maze is built.</p>"},
             {"cmd-save", "Save As...",
              "<p>Saves the picture of the maze, with the solution when it is shown, as a bitmap "
              "(BMP) file under a name you choose. Needs a built maze.</p>"},
             {"cmd-print", "Print Maze",
              "<p>Prints the maze on one page of the default printer, at twice its size on the "
              "screen. Needs a built maze.</p>"},
             {"cmd-print-solution", "Print with Solution",
              "<p>Prints the maze with its solution drawn as black bars, finding the solution "
              "first when needed. Needs a built maze.</p>"},
             {"cmd-exit", "Exit and Quit",
              "<p>Ends Quirkwall at once. When the <a href=\"#file-exit-time\">exit-time file</a> "
              "exists, the place and size of the main window are written into it.</p>"},
             {"cmd-initialize", "Initialize",
              "<p>Opens the <a href=\"#dimensions-dialog\">Maze Dimensions dialog</a>, where you "
              "choose the size of the grid.</p>"},
             {"cmd-build", "Build Maze",
              "<p>Carves a new maze into the grid with two random walkers, opens the entrance "
              "and the exit and draws it; the time it took appears under the toolbar. Needs an "
              "initialized grid.</p>"},
             {"cmd-solution", "Show Solution",
              "<p>Finds the route from the entrance to the exit and draws it over the maze as "
              "black bars. Needs a built maze.</p>"},
             {"cmd-trash", "Trash",
              "<p>Clears the maze from the window. Afterwards "
              "<a href=\"#cmd-initialize\">Initialize</a> again before the next build. Needs a "
              "built maze.</p>"},
             {"cmd-help", "Help with Features",
              "<p>Opens this help in the <a href=\"#help-viewer\">help viewer</a>.</p>"},
             {"refusals", "When a command is refused",
              "<p>A command that needs a grid or a maze which is not there yet beeps and says "
              "what to do first, in a box titled <i>Error</i>; nothing else changes.</p>"},
         }},
        {"Files",
         {
             {"file-settings", "Quirkwall ini.ini",
              "<p>The settings file, in the folder Quirkwall is started from: the place and size "
              "of the main window and whether sound is on. It is read at start-up and written by "
              "<b>Save</b> in the <a href=\"#sound-dialog\">Sound dialog</a>; a missing or "
              "damaged file is replaced by a new one.</p>"},
             {"file-exit-time", "qw35.ini",
              "<p>The exit-time file, in the folder Quirkwall is started from. When it exists, "
              "<a href=\"#cmd-exit\">Exit</a> writes the window's place and size into it; "
              "Quirkwall never creates it.</p>"},
             {"file-sounds", "click1.wav and applause.wav",
              "<p>The click of the buttons and the start-up sound, played when sound is on. A "
              "file of the same name in the folder Quirkwall is started from is played in place "
              "of the one that comes with Quirkwall.</p>"},
             {"file-logos", "qwlogo1.bmp, qwlogo2.bmp, vxlogo3.bmp and vxlogo4.bmp",
              "<p>The logos of the <a href=\"#splash-window\">start-up window</a>.</p>"},
             {"file-help", "qwhlp4.hlp",
              "<p>This help file, shown by the <a href=\"#help-viewer\">help viewer</a>.</p>"},
             {"file-pictures", "Saved pictures",
              "<p>Bitmap (BMP) files written by <a href=\"#cmd-save\">Save As</a>, under the name "
              "and in the folder you choose.</p>"},
         }},
    };
    return groups;
}

// Builds the page in memory in two passes over the same table: first the linked contents list,
// then the sections. The links of the first pass point to anchors that are written only later,
// which HTML allows. With no input but the table, each call gives the same text.
std::string Page() {
    // The heading carries the anchor "contents", the target of the link that closes each section
    // and of the one in the topic about the help viewer. The charset line declares UTF-8, so any
    // text beyond ASCII in the table has to be stored in that encoding.
    std::string html =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Quirkwall Help</title>\n</head>\n<body>\n"
        "<h1><a name=\"contents\"></a>Quirkwall Help</h1>\n";
    for (const Group& group : Groups()) {
        // One operand has to be a std::string for + to join text; a literal and a plain char
        // pointer cannot be added. The list opened here is closed after the group's last topic, so
        // each group gets a list of its own.
        html += "<h3>" + std::string(group.title) + "</h3>\n<ul>\n";
        for (const Topic& topic : group.topics)
            html += "<li><a href=\"#" + std::string(topic.id) + "\">" + topic.title + "</a></li>\n";
        html += "</ul>\n";
    }
    // The second pass must visit the same topics as the first, or a contents entry would lead
    // nowhere.
    for (const Group& group : Groups()) {
        for (const Topic& topic : group.topics) {
            // For the topic "cmd-new" this gives a rule, the heading "New" with the anchor
            // "cmd-new", the body, and a link back to the contents. The std::string around the id
            // makes the whole chain of + a string concatenation.
            html += "<hr>\n<h2><a name=\"" + std::string(topic.id) + "\"></a>" + topic.title +
                    "</h2>\n" + topic.body + "\n<p><a href=\"#contents\">Contents</a></p>\n";
        }
    }
    html += "</body>\n</html>\n";
    return html;
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    // The subfolder "help" is named here because the output path below lies in it and
    // std::ofstream creates no folders: it has to exist by the time the file is opened.
    const std::optional<QDir> out = qw::tools::OutputFolder(argc, argv, {"help"}, status);
    // Without a folder there is nothing to write to, and the exit code is whatever OutputFolder
    // left in status, which starts at 0.
    if (!out) return status;
    const std::string path = out->filePath("help/qwhlp4.hlp").toStdString();
    // Binary mode keeps each line end the single byte the source gives, so the file is the same on
    // every platform. Truncation drops the content of an earlier run, so no old tail is left
    // behind a shorter page.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // No check is needed right after opening: if that failed, the stream is already in a failed
    // state, this output does nothing, and the test below still sees the error.
    file << Page();
    // Closed by hand before the test, because buffered text may reach the disk only now. An error
    // such as a full disk then sets the stream's fail state in time to be reported, whereas the
    // destructor would close the file without telling anyone.
    file.close();
    // This one test covers opening, writing and closing, since the fail state persists once set.
    if (!file) {
        // The message goes to stderr and the exit code is 1, so a build step that runs the tool
        // can stop on it.
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
