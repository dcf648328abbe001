#include "listpainting.h"

#include "appearance/skins.h"
#include "platform/controls.h"

#include <QEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace appearance {

namespace {

class SkinnedRows : public QStyledItemDelegate {
public:
    SkinnedRows(ListBox* list, std::function<QString()> skinName)
        : QStyledItemDelegate(list), list_(list), skinName_(std::move(skinName))
    {
        list->viewport()->installEventFilter(this);
    }

    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const Skins::ListColours* colours = Skins::listColours(skinName_());
        if (colours && colours->filled) {
            const bool selected = index.row() == list_->listIndex() && !index.parent().isValid();
            g->fillRect(option.rect, QColor(selected ? colours->selected : colours->other));
        }
        QStyleOptionViewItem o(option);
        o.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        o.backgroundBrush = Qt::NoBrush;
        if (colours) o.palette.setColor(QPalette::Text, QColor(colours->text));
        QStyledItemDelegate::paint(g, o, index);
    }

protected:
    // The room below the last row takes the colour of the other rows, before
    // the rows are painted over it.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != list_->viewport()) return QStyledItemDelegate::eventFilter(o, e);
        if (e->type() == QEvent::Paint) {
            const Skins::ListColours* colours = Skins::listColours(skinName_());
            if (colours && colours->filled) {
                QPainter g(list_->viewport());
                g.fillRect(list_->viewport()->rect(), QColor(colours->other));
            }
        }
        return false;
    }

private:
    ListBox* list_;
    std::function<QString()> skinName_;
};

}  // namespace

void paintInSkinColours(ListBox* list, std::function<QString()> skinName)
{
    if (!list) return;
    list->setItemDelegate(new SkinnedRows(list, std::move(skinName)));
}

}  // namespace appearance
