// Timing the program as a whole process (scripts/bench-process.sh). With the
// environment variable QUILLFEN_BENCH set, "Launch Program" is pressed as soon
// as the event loop runs, one line per stage goes to standard error
// ("bench <stage> <ms since the program was loaded> cpu <ms of processor time
// so far> rss-kb <resident memory> peak-kb <its peak>") and the
// program quits at the end of the stages asked for:
//   contents  the table of contents has painted its statistics
//   loadall   then "Load All Chapters" until the main window has painted its question
//   idle      then, after a second of settling, two seconds left alone, each
//             followed by its processor time, all threads ("bench idle-cpu <ms>")
// Two more runs press nothing at once: each button is clicked as a person
// clicks it, once its window has painted and a pause has passed
// (QUILLFEN_BENCH_PAUSE, in ms; none when unset), so the chime and whatever
// else a start does while the splash is on the screen happen as they do for
// a person. A line names each click, at the moment the click was due (a
// person's wait begins then, also when the program is still busy and takes
// the click later), then one comes when the window it opens has painted:
//   person    "splash" (the splash has painted), "launch" (Launch Program
//             clicked), "contents", "loadall-click" (Load All Chapters
//             clicked), "loadall" (the main window has painted its question)
//   chapters  "splash", "launch", "contents", then six times "chapter-click"
//             (Load Chapter clicked) and "chapter" (the main window has
//             painted its question), each but the last followed by the main
//             window's Exit back to the table of contents
// Without the variable nothing of this runs.
#pragma once

namespace benchrun {

// Starts the stages when QUILLFEN_BENCH asks for them; call once the splash is open.
void startIfAsked();

}  // namespace benchrun
