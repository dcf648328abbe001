/*
 * Keeps the window directory installed at start-up in a function-local static, and routes each
 * lookup or show request through its callbacks. A callback that was never set makes the contents
 * lookups return null and the show calls do nothing. Calling install replaces the whole directory
 * at once.
 */
#include "shell/windows.h"

namespace windows {

namespace {
Directory& directory()
{
    // Being function-local, the directory is built on first use, and install and every lookup
    // share this one object.
    static Directory d;
    return d;
}

// How is passed through unchanged; which window comes back is entirely up to the installed
// callback.
ContentsWindow* reach(Reach how) { return directory().contents ? directory().contents(how) : nullptr; }

void open(const std::function<void()>& show)
{
    if (show) show();
}
}  // namespace

void install(Directory d) { directory() = std::move(d); }

ContentsWindow* existingContents() { return reach(Reach::Existing); }
ContentsWindow* contents() { return reach(Reach::Made); }
ContentsWindow* showContents() { return reach(Reach::Shown); }
void showPrintCentre() { open(directory().printCentre); }
void showTerms() { open(directory().terms); }
void showReview() { open(directory().review); }

}  // namespace windows
