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
        : QStyledItemDelegate(list), list_(list), viewport_(list->viewport()), skinName_(std::move(skinName))
    {
        viewport_->installEventFilter(this);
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
    // the rows are painted over it. The viewport is compared by the pointer
    // kept at the start: while the list is being deleted its viewport still
    // sends events here, and the list is no longer a list to ask.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o != viewport_) return QStyledItemDelegate::eventFilter(o, e);
        if (e->type() == QEvent::Paint) {
            const Skins::ListColours* colours = Skins::listColours(skinName_());
            if (colours && colours->filled) {
                QPainter g(viewport_);
                g.fillRect(viewport_->rect(), QColor(colours->other));
            }
        }
        return false;
    }

private:
    ListBox* list_;
    QWidget* viewport_;
    std::function<QString()> skinName_;
};

}  // namespace

void paintInSkinColours(ListBox* list, std::function<QString()> skinName)
{
    if (!list) return;
    list->setItemDelegate(new SkinnedRows(list, std::move(skinName)));
}

}  // namespace appearance
