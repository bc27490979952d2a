#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

class QByteArray;

namespace velmor {

/// Pictures ship as pixels: the content tool draws each SVG or PNG once, at the sizes that the screens will ask
/// for, so that the client only unpacks them.
struct PixelSize {
    int Width = 0;
    int Height = 0;
    auto operator<=>(const PixelSize&) const = default;
};

inline constexpr std::string_view BakedPictureExtension = ".pic";

/// A drawing or a bitmap, read once and then drawn at as many sizes as wanted.
class PictureSource {
public:
    /// Throws, saying why, when the bytes are no SVG or PNG picture or the renderer complains of a part of it.
    /// One thread at a time reads pictures; baking them may be shared out.
    PictureSource(std::string_view bytes, std::string_view extension);
    ~PictureSource();

    /// In screen units, as the client lays the picture out.
    double NativeWidth() const;
    double NativeHeight() const;

    /// The contents of a baked picture file, with one drawing at each of the sizes (duplicates are made once).
    std::string Bake(std::span<const PixelSize> sizes) const;

private:
    struct Parts;
    void Read(const QByteArray& data, std::string_view extension);
    std::unique_ptr<Parts> parts;
};

} // namespace velmor
