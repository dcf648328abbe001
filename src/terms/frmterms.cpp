#include "frmterms.h"

#include "shell/bankopen.h"

frmTerms::frmTerms() = default;
frmTerms::~frmTerms() = default;

void frmTerms::Layout()
{
    setWindowTitle(QStringLiteral("Terminology Library"));
    setDesignSize(700, 500);
    add("List1", Kind::ListBox, "", 20, 20, 660, 460, QString(), "columns=2");
    c<ListBox>("List1")->setHeadings({QStringLiteral("Term"), QStringLiteral("Definition")});
    c<ListBox>("List1")->setColumnWidthsText(QStringLiteral("200,460"));
}

void frmTerms::Event_Open()
{
    if (!openBankOrQuit(QVR5)) return;
    auto* list = c<ListBox>("List1");
    list->deleteAllRows();
    rs = QVR5->SQLSelect(QStringLiteral("select ID, terms, def, chapter from Terms"));
    if (!rs) return;
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) list->addRow({rs->field("terms"), rs->field("def")});
    rs->MoveFirst();
}
