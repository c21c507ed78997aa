// The game's model values by name ("LanguageFlag", "NoticeCycles", "BoxKind(7)"), read and set as
// text: what tests and scenario scripts check. Each part of the game registers its own values next
// to its own code; a window registers its values in a Group that withdraws them when the window
// goes, so a value of a window that is not loaded simply does not exist.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <limits>
#include <map>
#include <optional>

namespace tz
{

class ModelValues
{
  public:
    using Getter = std::function<std::optional<QString>()>;
    using Setter = std::function<bool(const QString&)>;
    // An indexed value ("BoxKind(7)") gets its index; it answers only inside first..last.
    using IndexedGetter = std::function<std::optional<QString>(int)>;
    using IndexedSetter = std::function<bool(int, const QString&)>;

    ModelValues() = default;
    ModelValues(const ModelValues&) = delete;
    ModelValues& operator=(const ModelValues&) = delete;

    // Adds a value. A name that is taken already (by a plain or an indexed value) is refused and
    // the first one stays: two parts answering to one name is a fault of the game, shown by false.
    bool add(const QString& name, Getter get, Setter set = {});
    bool addIndexed(const QString& name, int first, int last, IndexedGetter get, IndexedSetter set = {});
    // A whole-number field read and set in place; a text that is not a number, or out of the
    // field's range, is refused and the field keeps its value.
    template <typename Int> bool addInteger(const QString& name, Int& field, bool settable = true);
    bool addText(const QString& name, QString& field, bool settable = true);
    void remove(const QString& name);

    // Nothing when the name is unknown (or the index out of range) or its owner has nothing now.
    std::optional<QString> get(const QString& name) const;
    // False when the name is unknown, read-only or the text is refused.
    bool set(const QString& name, const QString& text) const;
    bool contains(const QString& name) const;
    // Plain names, and indexed ones as "BoxKind(1..144)".
    QStringList names() const;

    // Values added through a group are withdrawn when the group goes.
    class Group
    {
      public:
        explicit Group(ModelValues& values) : values_(values) {}
        ~Group() { clear(); }
        // Withdraws every value of the group.
        void clear();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        bool add(const QString& name, Getter get, Setter set = {});
        bool addIndexed(const QString& name, int first, int last, IndexedGetter get, IndexedSetter set = {});
        template <typename Int> bool addInteger(const QString& name, Int& field, bool settable = true)
        {
            return keep(name, values_.addInteger(name, field, settable));
        }
        bool addText(const QString& name, QString& field, bool settable = true)
        {
            return keep(name, values_.addText(name, field, settable));
        }

      private:
        bool keep(const QString& name, bool added);
        ModelValues& values_;
        QStringList names_;
    };

    // Reads a whole number from a value's text (spaces around allowed).
    static bool parseInteger(const QString& text, qint64& out);

  private:
    struct Plain {
        Getter get;
        Setter set;
    };
    struct Indexed {
        int first;
        int last;
        IndexedGetter get;
        IndexedSetter set;
    };
    // "BoxKind(7)" -> "BoxKind", 7
    static bool splitIndexed(const QString& name, QString& base, int& index);
    bool taken(const QString& name) const;

    std::map<QString, Plain> plain_;
    std::map<QString, Indexed> indexed_;
};

template <typename Int> bool ModelValues::addInteger(const QString& name, Int& field, bool settable)
{
    Setter set;
    if (settable) {
        set = [&field](const QString& text) {
            qint64 v;
            if (!parseInteger(text, v) || v < qint64(std::numeric_limits<Int>::min()) ||
                v > qint64(std::numeric_limits<Int>::max()))
                return false;
            field = static_cast<Int>(v);
            return true;
        };
    }
    return add(
        name, [&field]() -> std::optional<QString> { return QString::number(field); }, std::move(set));
}

} // namespace tz
