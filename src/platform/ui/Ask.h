// The game's few questions to the player: a Yes/No question and the save-file dialog. The game asks
// through this interface; on the desktop real dialogs answer, in tests and scenario scripts the
// answers are given in advance.
#pragma once

#include <QString>
#include <deque>
#include <optional>

class QWidget;

namespace tz
{

class Ask
{
  public:
    virtual ~Ask() = default;
    virtual bool yesNo(const QString& title, const QString& question) = 0;
    // A file name to save to, or nothing when the player cancels.
    virtual std::optional<QString> saveFile(const QString& title, const QString& startFolder,
                                            const QString& filter) = 0;
};

// Real dialogs over the given window.
class DialogAsk final : public Ask
{
  public:
    explicit DialogAsk(QWidget* parent) : parent_(parent) {}
    bool yesNo(const QString& title, const QString& question) override;
    std::optional<QString> saveFile(const QString& title, const QString& startFolder,
                                    const QString& filter) override;

  private:
    QWidget* parent_;
};

// Answers given in advance, in order: "yes", "no", a path, or "cancel". A question with no answer
// waiting is answered "no" / cancel, and counted as unanswered.
class ScriptedAsk final : public Ask
{
  public:
    void push(const QString& answer) { answers_.push_back(answer); }
    bool yesNo(const QString& title, const QString& question) override;
    std::optional<QString> saveFile(const QString& title, const QString& startFolder,
                                    const QString& filter) override;
    int unanswered() const { return unanswered_; }
    bool pending() const { return !answers_.empty(); }

  private:
    std::optional<QString> next();
    std::deque<QString> answers_;
    int unanswered_ = 0;
};

} // namespace tz
