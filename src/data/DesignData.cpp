/*
 * Fills the global text and design tables from resources in the order client and guide texts,
 * extra texts, design tables. Each resource passes through one loader that turns absence or an
 * exception into an error with its path. The first error ends the chain, and what was read before
 * it is not rolled back.
 */
#include "data/DesignData.h"

#include "data/tables/DesignTables.h"
#include "data/text/LocalizeHelper.h"
#include "data/text/TextData.h"
#include "data/text/TextTables.h"
#include "engine/resources/Resources.h"
#include "framework/net/codec/TovBinaryReader.h"

namespace velmor {
namespace {

// The reader reports malformed data by throwing; only exceptions derived from std::exception
// become a LoadError, and others pass through.
template <class Reader>
std::optional<LoadError> Load(const Resources& resources, const std::string& path, Reader read)
{
    const auto bytes = resources.LoadBytes(path);
    if (!bytes)
        return LoadError{path, "the resource is missing"};
    try {
        read(*bytes);
    } catch (const std::exception& error) {
        return LoadError{path, error.what()};
    }
    return std::nullopt;
}

std::optional<LoadError> LoadTables(const Resources& resources, std::span<Table* const> tables)
{
    for (Table* table : tables) {
        const auto read = [table](const Resources::Bytes& bytes) {
            TovBinaryReader reader(bytes);
            table->ReadAll(reader);
        };
        // The path is built anew for each table, so a second load follows whatever GetExcelPath
        // then returns.
        if (auto error = Load(resources, LocalizeHelper::GetExcelPath(table->Name()), read))
            return error;
    }
    return std::nullopt;
}

void ReadExtraTexts(const Resources::Bytes& bytes)
{
    TextData::ReadExtraTexts(std::string(bytes.begin(), bytes.end()));
}

} // namespace

std::optional<LoadError> LoadExtraTexts(const Resources& resources)
{
    return Load(resources, ExtraTextsPath, ReadExtraTexts);
}

std::optional<LoadError> LoadDesignData(const Resources& resources)
{
    Table* const texts[] = {&ClientText::mapInfo(), &GuideText::mapInfo()};
    if (auto error = LoadTables(resources, texts))
        return error;
    if (auto error = LoadExtraTexts(resources))
        return error;
    return LoadTables(resources, DesignTables());
}

} // namespace velmor
