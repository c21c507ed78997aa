// The few input controls of the game: option buttons, a one-line text box, a drop-down list and
// a list box.
#pragma once

#include "platform/ui/Control.h"

#include <QVariant>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace tz
{

// A round option button with its caption. Clicking one selects it and clears the option buttons
// beside it in the same container.
class OptionButton : public Control
{
    Q_OBJECT
  public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption = {});
    bool value() const { return value_; }
    void setValue(bool on);
    // Besides the control's properties, `room`: the pixels after the caption's end.
    bool readProperty(const QString& prop, QString& out) const override;
    QRect textBox() const override;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    int dotSize() const;
    QRect captionBox() const;

    bool value_ = false;
};

// A single-line text box with a length limit.
class TextBox : public Control
{
    Q_OBJECT
  public:
    TextBox(QWidget* parent, const QString& name, int maxLength = 32767);
    QString text() const;
    // Sets the text as typing would: the change handler runs.
    void setText(const QString& t);
    // Leaves the box as the pointer moving elsewhere would: the leave handler runs.
    void leave();
    QLineEdit* editor() const { return edit_; }
    std::function<void()> onChange;
    std::function<void()> onLeave;
    bool readProperty(const QString& prop, QString& out) const override;

  protected:
    void resizeEvent(QResizeEvent*) override;

  private:
    QLineEdit* edit_;
};

// A drop-down list; each item may carry a number (its item data). Picking an item runs onClick.
class ComboBox : public Control
{
    Q_OBJECT
  public:
    ComboBox(QWidget* parent, const QString& name);
    void clear();
    void addItem(const QString& text, int itemData = 0);
    int count() const;
    int listIndex() const;
    void setListIndex(int index); // as a player's pick: onClick runs
    QString itemText(int index) const;
    int itemData(int index) const;
    // The text in the box: the chosen item's, or the prompt while none is chosen.
    QString text() const;
    void setText(const QString& t);
    QComboBox* box() const { return box_; }
    bool readProperty(const QString& prop, QString& out) const override;

  protected:
    void resizeEvent(QResizeEvent*) override;

  private:
    QComboBox* box_;
    bool picking_ = false;
};

// A list of texts shown one a line, scrolled when longer than the box. A click on an item picks
// it and runs onClick.
class ListBox : public Control
{
    Q_OBJECT
  public:
    ListBox(QWidget* parent, const QString& name);
    void setItems(const QStringList& items);
    QStringList items() const;
    int count() const;
    int listIndex() const;
    // Selects an item without running onClick (-1: none).
    void select(int index);
    // As a player's click on the item: it is selected and onClick runs.
    void setListIndex(int index);
    QString text() const; // the selected item's text, empty when none
    QListWidget* list() const { return list_; }
    bool readProperty(const QString& prop, QString& out) const override;

  protected:
    void resizeEvent(QResizeEvent*) override;

  private:
    QListWidget* list_;
};

} // namespace tz
