// The help pages the Help menus open in the browser. The maker's home page
// and the instruction-video page are settings (group "help" of the program's
// settings) with the maker's addresses as defaults; the user guide is the page
// installed beside the program.
#pragma once

#include <QString>

namespace HelpPages {
QString homePage();
QString userGuide();
QString videos();

void openHomePage();
void openUserGuide();
void openVideos();
}  // namespace HelpPages
