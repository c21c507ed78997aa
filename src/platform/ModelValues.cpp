/*
 * Keeps two name-keyed tables of text accessors, one for plain values and one for indexed
 * families. get, set and contains first try the exact name as a plain value, then split "Base(n)"
 * and check n against the family's first..last bounds before calling its accessor. add and
 * addIndexed refuse a taken name, so a name lives in at most one table. A Group records only the
 * names it added successfully, and clearing it removes exactly those.
 */
#include "platform/ModelValues.h"

#include <QRegularExpression>

namespace tz
{

// toLongLong fails on empty text, on stray characters or on values beyond 64 bits, so callers must
// check the result, not out.
bool ModelValues::parseInteger(const QString& text, qint64& out)
{
    bool ok = false;
    out = text.trimmed().toLongLong(&ok);
    return ok;
}

bool ModelValues::splitIndexed(const QString& name, QString& base, int& index)
{
    // Example: "BoxKind(7)" splits into BoxKind and 7, and "BoxKind(-2)" splits too. "BoxKind( 7)"
    // does not split, nor does an index too large for int.
    static const QRegularExpression pattern(QStringLiteral("^(\\w+)\\((-?\\d+)\\)$"));
    const QRegularExpressionMatch m = pattern.match(name);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    index = m.captured(2).toInt(&ok);
    base = m.captured(1);
    return ok;
}

bool ModelValues::taken(const QString& name) const
{
    return plain_.count(name) || indexed_.count(name);
}

bool ModelValues::add(const QString& name, Getter get, Setter set)
{
    if (name.isEmpty() || !get || taken(name))
        return false;
    plain_[name] = {std::move(get), std::move(set)};
    return true;
}

bool ModelValues::addIndexed(const QString& name, int first, int last, IndexedGetter get, IndexedSetter set)
{
    if (name.isEmpty() || !get || first > last || taken(name))
        return false;
    indexed_[name] = {first, last, std::move(get), std::move(set)};
    return true;
}

bool ModelValues::addText(const QString& name, QString& field, bool settable)
{
    Setter set;
    if (settable) {
        // Both lambdas refer to field itself, so reads see its current text and the field must
        // outlive the entry.
        set = [&field](const QString& text) {
            field = text;
            return true;
        };
    }
    return add(
        name, [&field]() -> std::optional<QString> { return field; }, std::move(set));
}

void ModelValues::remove(const QString& name)
{
    plain_.erase(name);
    indexed_.erase(name);
}

std::optional<QString> ModelValues::get(const QString& name) const
{
    if (auto it = plain_.find(name); it != plain_.end())
        return it->second.get();
    QString base;
    int index;
    if (!splitIndexed(name, base, index))
        return std::nullopt;
    auto it = indexed_.find(base);
    // Example: with BoxKind registered for 1..144, "BoxKind(0)" and "BoxKind(145)" give nothing,
    // while "BoxKind(144)" reaches the getter.
    if (it == indexed_.end() || index < it->second.first || index > it->second.last)
        return std::nullopt;
    return it->second.get(index);
}

bool ModelValues::set(const QString& name, const QString& text) const
{
    if (auto it = plain_.find(name); it != plain_.end())
        return it->second.set && it->second.set(text);
    QString base;
    int index;
    if (!splitIndexed(name, base, index))
        return false;
    auto it = indexed_.find(base);
    if (it == indexed_.end() || !it->second.set || index < it->second.first || index > it->second.last)
        return false;
    return it->second.set(index, text);
}

bool ModelValues::contains(const QString& name) const
{
    if (plain_.count(name))
        return true;
    QString base;
    int index;
    if (!splitIndexed(name, base, index))
        return false;
    auto it = indexed_.find(base);
    return it != indexed_.end() && index >= it->second.first && index <= it->second.last;
}

QStringList ModelValues::names() const
{
    QStringList out;
    for (const auto& [name, v] : plain_)
        out << name;
    for (const auto& [name, v] : indexed_)
        out << QStringLiteral("%1(%2..%3)").arg(name).arg(v.first).arg(v.last);
    out.sort();
    return out;
}

void ModelValues::Group::clear()
{
    for (const QString& name : names_)
        values_.remove(name);
    names_.clear();
}

bool ModelValues::Group::keep(const QString& name, bool added)
{
    // Names refused as taken are not recorded, so clearing the group never withdraws a value that
    // another owner added first.
    if (added)
        names_ << name;
    return added;
}

bool ModelValues::Group::add(const QString& name, Getter get, Setter set)
{
    return keep(name, values_.add(name, std::move(get), std::move(set)));
}

bool ModelValues::Group::addIndexed(const QString& name, int first, int last, IndexedGetter get,
                                    IndexedSetter set)
{
    return keep(name, values_.addIndexed(name, first, last, std::move(get), std::move(set)));
}

} // namespace tz
