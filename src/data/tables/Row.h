#pragma once

#include <string>
#include <vector>

namespace velmor {

using IntArray = std::vector<int>;

/// Each row is {RewardKind, id, amount or quality, level, stars or enchant level}.
using RewardRows = std::vector<IntArray>;

/// Hands a record its columns, in the order in which the record declares them.
class ColumnSource {
public:
    virtual int Int(const char* column) = 0;
    virtual float Float(const char* column) = 0;
    /// Words that the player reads, and that are therefore translated.
    virtual std::string String(const char* column) = 0;
    /// A name that only the program reads.
    virtual std::string Key(const char* column) = 0;
    virtual IntArray ArrayInt(const char* column) = 0;
    virtual RewardRows ArrayIntX2(const char* column) = 0;

protected:
    ~ColumnSource() = default;
};

/// The base of every design record. A column is one member, `int Rare = ReadInt("Rare");`: members are initialised in
/// the order of their declaration, so that line alone tells both the table reader and the content tool what comes next.
struct Row {
    /// Every column zero or empty.
    Row();
    Row(int key, ColumnSource& columns) : id(key), source(&columns) {}

    int id = 0;

protected:
    int ReadInt(const char* column) { return source->Int(column); }
    float ReadFloat(const char* column) { return source->Float(column); }
    std::string ReadString(const char* column) { return source->String(column); }
    std::string ReadKey(const char* column) { return source->Key(column); }
    IntArray ReadArrayInt(const char* column) { return source->ArrayInt(column); }
    RewardRows ReadArrayIntX2(const char* column) { return source->ArrayIntX2(column); }

private:
    // Only valid while the members are being initialised.
    ColumnSource* source;
};

} // namespace velmor
