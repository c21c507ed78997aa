/*
 * Wraps Qt's line edit, combo box and list widget, and draws a radio button itself, all as game
 * controls that scenario scripts can read by property name. Each wrapped Qt widget fills its
 * control on every resize. Player actions from the inner widget reach the control's handlers
 * through signal connections. The setters that act "as a player would" call those handlers
 * directly.
 */
#include "platform/ui/Inputs.h"

#include "platform/ui/Ground.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace tz
{

namespace
{

// What scripts read of a list of choices, a drop-down or a list box alike: the chosen text, its
// index and how many there are.
bool readChoiceProperty(const QString& prop, const QString& text, int index, int count, QString& out)
{
    // Unknown names return false so the caller can fall through to the control's own properties.
    if (prop == QLatin1String("text"))
        out = text;
    else if (prop == QLatin1String("value"))
        out = QString::number(index);
    else if (prop == QLatin1String("count"))
        out = QString::number(count);
    else
        return false;
    return true;
}

} // namespace

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption)
    : Control(parent, name)
{
    setCaption(caption);
}

void OptionButton::setValue(bool on)
{
    // Only switching on touches the siblings, and only OptionButton children of the same parent
    // are cleared. This relies on the button having a parent. Switching off leaves the others as
    // they are.
    if (on) {
        for (QObject* o : parent()->children()) {
            if (auto* other = qobject_cast<OptionButton*>(o); other && other != this && other->value_) {
                other->value_ = false;
                other->update();
            }
        }
    }
    value_ = on;
    update();
}

void OptionButton::mouseReleaseEvent(QMouseEvent* e)
{
    // Selects only when the left button is released inside the button, so dragging off cancels the
    // press. The base handler then still runs the mouse-up and click handlers.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        setValue(true);
    Control::mouseReleaseEvent(e);
}

namespace
{
// A caption written with a leading space still starts next to its dot, level with its neighbours'.
constexpr int OptionCaptionFlags = Qt::AlignVCenter | Qt::AlignLeft;
} // namespace

QRect OptionButton::textBox() const
{
    const QString text = caption().trimmed();
    // An empty or blank caption has no text box, which tells the contrast code there is nothing to
    // read.
    return text.isEmpty() ? QRect()
                          : QFontMetrics(font()).boundingRect(captionBox(), OptionCaptionFlags, text);
}

void OptionButton::paintEvent(QPaintEvent*)
{
    const QString text = caption().trimmed();
    // While texts are hidden, only the ground, the dot and the veil are painted, so the ground
    // measured for the caption includes the dot.
    const bool withText = !text.isEmpty() && !TextsHidden::active();
    const QColor inkColour = withText ? ink() : QColor();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackground(p);
    const int d = dotSize();
    // The half-pixel offset puts the 1-pixel antialiased outline on whole pixels. The 3.5 inset
    // turns a 13-pixel ring into a 6-pixel filled centre.
    const QRectF dot(1.5, (height() - d) / 2.0, d, d);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(dot);
    if (value_) {
        p.setPen(Qt::NoPen);
        // The mark uses the plain text colour, not the contrast-adjusted ink.
        p.setBrush(textColor());
        p.drawEllipse(dot.adjusted(3.5, 3.5, -3.5, -3.5));
    }
    paintVeil(p);
    if (!withText)
        return;
    p.setPen(inkColour);
    p.setFont(font());
    p.drawText(captionBox(), OptionCaptionFlags, text);
}

int OptionButton::dotSize() const
{
    // The dot is 13 pixels when it fits, otherwise two less than the height; a 12-pixel high
    // button gets a 10-pixel dot.
    return std::min(13, height() - 2);
}

QRect OptionButton::captionBox() const
{
    // The caption starts 6 pixels past the dot; at height 20 that is x = 19.
    return QRect(dotSize() + 6, 0, width() - dotSize() - 6, height());
}

bool OptionButton::readProperty(const QString& prop, QString& out) const
{
    if (prop == QLatin1String("value")) {
        out = value_ ? QStringLiteral("true") : QStringLiteral("false");
        return true;
    }
    if (prop == QLatin1String("room")) {
        // The pixels left after the caption's end, as painted (negative when it is cut).
        const QRect box = captionBox();
        // Example: 120 pixels wide with a 13-pixel dot leaves a 101-pixel box, and a 90-pixel
        // caption leaves 11.
        out = QString::number(box.width() - QFontMetrics(font()).horizontalAdvance(caption().trimmed()));
        return true;
    }
    return Control::readProperty(prop, out);
}

TextBox::TextBox(QWidget* parent, const QString& name, int maxLength)
    : Control(parent, name), edit_(new QLineEdit(this))
{
    edit_->setMaxLength(maxLength);
    edit_->setFrame(true);
    // textEdited fires only for the player's typing, which is why setText runs onChange itself.
    connect(edit_, &QLineEdit::textEdited, this, [this] {
        if (onChange)
            onChange();
    });
    connect(edit_, &QLineEdit::editingFinished, this, [this] {
        if (onLeave)
            onLeave();
    });
}

QString TextBox::text() const
{
    return edit_->text();
}

void TextBox::setText(const QString& t)
{
    // Text longer than the limit is cut to it, as the editor would refuse extra typing.
    edit_->setText(t.left(edit_->maxLength()));
    if (onChange)
        onChange();
}

void TextBox::leave()
{
    if (onLeave)
        onLeave();
}

void TextBox::resizeEvent(QResizeEvent*)
{
    edit_->setGeometry(rect());
}

bool TextBox::readProperty(const QString& prop, QString& out) const
{
    if (prop == QLatin1String("text")) {
        out = text();
        return true;
    }
    return Control::readProperty(prop, out);
}

ComboBox::ComboBox(QWidget* parent, const QString& name) : Control(parent, name), box_(new QComboBox(this))
{
    connect(box_, qOverload<int>(&QComboBox::activated), this, [this](int) {
        // activated comes from the player's pick. The handler is copied first so it stays alive
        // even if it reassigns onClick while it runs.
        if (onClick && !picking_) {
            auto click = onClick;
            click();
        }
    });
}

void ComboBox::clear()
{
    box_->clear();
}

void ComboBox::addItem(const QString& text, int itemData)
{
    box_->addItem(text, itemData);
}

int ComboBox::count() const
{
    return box_->count();
}

int ComboBox::listIndex() const
{
    return box_->currentIndex();
}

void ComboBox::setListIndex(int index)
{
    // Out-of-range indexes are ignored and run no handler; an in-range index runs onClick even
    // when it is already chosen.
    if (index < 0 || index >= box_->count())
        return;
    box_->setCurrentIndex(index);
    if (onClick) {
        auto click = onClick;
        click();
    }
}

QString ComboBox::itemText(int index) const
{
    return box_->itemText(index);
}

int ComboBox::itemData(int index) const
{
    // An index without data gives 0.
    return box_->itemData(index).toInt();
}

QString ComboBox::text() const
{
    return box_->currentIndex() >= 0 ? box_->currentText() : box_->placeholderText();
}

void ComboBox::setText(const QString& t)
{
    // Showing a text selects the item that has it, or shows it as the prompt.
    picking_ = true;
    const int i = box_->findText(t);
    box_->setCurrentIndex(i);
    if (i < 0)
        box_->setPlaceholderText(t);
    picking_ = false;
}

void ComboBox::resizeEvent(QResizeEvent*)
{
    box_->setGeometry(rect());
}

bool ComboBox::readProperty(const QString& prop, QString& out) const
{
    if (readChoiceProperty(prop, text(), listIndex(), count(), out))
        return true;
    return Control::readProperty(prop, out);
}

ListBox::ListBox(QWidget* parent, const QString& name) : Control(parent, name), list_(new QListWidget(this))
{
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Items are listed in 8-point Arial whatever the control's own font.
    list_->setFont(QFont(QStringLiteral("Arial"), 8));
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        if (onClick) {
            auto click = onClick;
            click();
        }
    });
}

void ListBox::setItems(const QStringList& items)
{
    list_->clear();
    list_->addItems(items);
}

QStringList ListBox::items() const
{
    QStringList out;
    for (int i = 0; i < list_->count(); ++i)
        out.push_back(list_->item(i)->text());
    return out;
}

int ListBox::count() const
{
    return list_->count();
}

int ListBox::listIndex() const
{
    return list_->currentRow();
}

void ListBox::select(int index)
{
    list_->setCurrentRow(index);
}

void ListBox::setListIndex(int index)
{
    if (index < 0 || index >= list_->count())
        return;
    list_->setCurrentRow(index);
    // Scrolls so that the picked item is visible, as a click would leave it.
    list_->scrollToItem(list_->item(index));
    if (onClick) {
        auto click = onClick;
        click();
    }
}

QString ListBox::text() const
{
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->text() : QString();
}

void ListBox::resizeEvent(QResizeEvent*)
{
    list_->setGeometry(rect());
}

bool ListBox::readProperty(const QString& prop, QString& out) const
{
    if (readChoiceProperty(prop, text(), listIndex(), count(), out))
        return true;
    if (prop == QLatin1String("items")) {
        // Items are joined with '|' into one text for scripts.
        out = items().join(QLatin1Char('|'));
        return true;
    }
    return Control::readProperty(prop, out);
}

} // namespace tz
