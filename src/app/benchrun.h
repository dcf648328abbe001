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
// Without the variable nothing of this runs.
#pragma once

namespace benchrun {

// Starts the stages when QUILLFEN_BENCH asks for them; call once the splash is open.
void startIfAsked();

}  // namespace benchrun
