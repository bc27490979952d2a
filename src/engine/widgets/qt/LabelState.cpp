/*
 * Turns rich text into the cheapest format a label can show it in, and writes it to the label's
 * properties. SetText and the gradient calls all end in Redraw, which parses the text into runs,
 * cuts what cannot be seen, picks a format and joins the pieces of markup. Links go into the
 * markup as numbers that index a list rebuilt by each Redraw, and a tap is turned back into the
 * link's id through that list. With a gradient, a second item draws the plain text over the label.
 */
#include "engine/widgets/qt/LabelState.h"

#include "engine/core/Log.h"
#include "engine/scene/qt/Convert.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/qt/GradientLabelItem.h"
#include "engine/widgets/qt/PictureCache.h"

#include <QFont>
#include <QTextOption>
#include <QUrl>

namespace velmor {
namespace {

/// More characters than any line of any screen shows: a one-line label lays out no more of a longer text, so that
/// a name of any length costs what a short one does.
constexpr std::size_t MaxLineCharacters = 400;
constexpr std::string_view Ellipsis = "\u2026";

bool IsContinuationByte(char byte)
{
    // In UTF-8 the bytes after the first of a character have 10 as their top bits, so a cut before
    // such a byte would split the character.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Keeps the first `lines` times `MaxLineCharacters` code points of the runs, a sprite counting as one, and marks
/// the cut.
void CutToLines(std::vector<RichText::Run>& runs, std::size_t lines)
{
    // The allowance is shared by all runs: three lines give 1200 code points in total, however
    // they are split into runs.
    std::size_t left = MaxLineCharacters * lines;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        std::string& text = runs[i].text;
        std::size_t byte = 0;
        if (!runs[i].sprite.empty() && left > 0) {
            --left;
            continue;
        }
        while (byte < text.size() && left > 0) {
            ++byte;
            // Moves past the rest of the character, so that a letter of two bytes still counts
            // once.
            while (byte < text.size() && IsContinuationByte(text[byte]))
                ++byte;
            --left;
        }
        // Marks a cut only if something is left over: a single run of exactly 400 characters stays
        // whole, while a further run after it brings the ellipsis.
        if (left == 0 && (byte < text.size() || i + 1 < runs.size())) {
            text.resize(byte);
            text += Ellipsis;
            runs.resize(i + 1);
            return;
        }
    }
}

/// `Text.textFormat`, from the cheapest to the dearest.
enum TextFormat { PlainFormat = 0, StyledFormat = 4, DocumentFormat = 1 };

TextFormat FormatFor(const std::vector<RichText::Run>& runs)
{
    TextFormat format = PlainFormat;
    for (const RichText::Run& run : runs) {
        // One run with a size, link or sprite decides for the whole label, so the search ends
        // here; other styles need only the middle format.
        if (run.style.size != 0 || run.style.link || !run.sprite.empty())
            return DocumentFormat;
        if (run.style != RichText::Style{})
            format = StyledFormat;
    }
    return format;
}

QString Wrap(const QString& markup, const char* tag, const QString& attributes = {})
{
    // All three places are filled in one pass, so a "%1" within the label's text is not taken for
    // a place to fill.
    return QString("<%1%2>%3</%1>").arg(QLatin1String(tag), attributes, markup);
}

QString SpriteMarkup(const RichText::Run& run, int labelSize)
{
    const Sprite sprite = FindSpriteOrReport(run.sprite);
    if (!sprite)
        return {};
    const QString url = PictureCache::TextImageUrl(ToQString(sprite.file)).toHtmlEscaped();
    // A quarter larger than the text around it, in whole pixels: a size of 22 gives 110 / 4 = 27.
    const int side = (run.style.size != 0 ? run.style.size : labelSize) * 5 / 4;
    return QString(R"(<img src="%1" width="%2" height="%2" align="middle">)").arg(url, QString::number(side));
}

QString RunMarkup(const RichText::Run& run, int labelSize)
{
    if (!run.sprite.empty())
        return SpriteMarkup(run, labelSize);
    const RichText::Style& style = run.style;
    // Escaping comes first, or it would also escape the tags and the spaces added after it. Markup
    // folds neighbouring spaces into one, so the second of each pair becomes one that does not
    // fold.
    QString markup = ToQString(run.text).toHtmlEscaped().replace('\n', "<br>").replace("  ", " &nbsp;");
    if (style.bold)
        markup = Wrap(markup, "b");
    if (style.italic)
        markup = Wrap(markup, "i");
    if (style.underline)
        markup = Wrap(markup, "u");
    if (style.color)
        markup =
            Wrap(markup, "font", " color=\"" + ToQColor(RichText::Legible(*style.color)).name(QColor::HexArgb) + '"');
    if (style.size != 0)
        markup = Wrap(markup, "span", QString(" style=\"font-size:%1px\"").arg(style.size));
    return markup;
}

} // namespace

void LabelState::SetText(std::string_view richText)
{
    // Before the first call there is no stored text, which differs even from an empty string, so
    // the first call always redraws.
    if (text == richText)
        return;
    text = richText;
    Redraw();
}

void LabelState::SetGradient(const QColor& top, const QColor& bottom)
{
    QQuickItem& label = node.item;
    if (!gradient) {
        gradient = new GradientLabelItem;
        gradient->setParent(&label);
        gradient->setParentItem(&label);
        const auto follow = [this] { gradient->setSize(node.item.size()); };
        // The gradient item is the context of these connections, so they end when it is destroyed.
        connect(&label, &QQuickItem::widthChanged, gradient, follow);
        connect(&label, &QQuickItem::heightChanged, gradient, follow);
        follow();
    }
    gradient->setProperty("topColor", top);
    gradient->setProperty("bottomColor", bottom);
    gradient->setProperty("font", label.property("font"));
    gradient->setProperty("alignment", label.property("horizontalAlignment").toInt());
    gradient->setVisible(true);
    node.Write("color", QColor(Qt::transparent));
    // Set before Redraw, which reads it to reduce the text to one plain run and to hand that to
    // the gradient item.
    hasGradient = true;
    Redraw();
}

void LabelState::EndGradient()
{
    // A repeated call, or one without a gradient, ends here, before the pointer that may still be
    // null is used.
    if (!std::exchange(hasGradient, false))
        return;
    gradient->setVisible(false);
    Redraw();
}

void LabelState::Redraw()
{
    // The numbers in the new markup start from zero again, so the old ids must go.
    links.clear();

    const int labelSize = node.item.property("font").value<QFont>().pixelSize();
    std::vector<RichText::Run> runs = RichText::Parse(Text(), labelSize);
    if (hasGradient) {
        // A single run without style also means the plain format and no links below.
        runs.assign(1, {});
        runs[0].text = RichText::PlainText(Text());
    }
    // A label of a few lines lays out no more than they could show.
    constexpr int FewLines = 10;
    // A wrapping label limited to 3 lines keeps 1200 code points; one with no limit, or more than
    // ten lines, is not cut.
    const int lines = node.item.property("maximumLineCount").toInt();
    if (node.item.property("wrapMode").toInt() == QTextOption::NoWrap)
        CutToLines(runs, 1);
    else if (lines > 0 && lines <= FewLines)
        CutToLines(runs, static_cast<std::size_t>(lines));
    if (hasGradient)
        gradient->setProperty("text", ToQString(runs[0].text));
    const TextFormat format = FormatFor(runs);
    QString markup;
    for (const RichText::Run& run : runs) {
        QString piece = format == PlainFormat ? ToQString(run.text) : RunMarkup(run, labelSize);
        if (run.style.link) {
            // The link is given the label's own colour, in place of the one Qt would choose for
            // links.
            const QString color = node.item.property("color").value<QColor>().name();
            // The number is taken before the id is added, so the first link gets 0, its index in
            // the list.
            piece = Wrap(piece, "a",
                         QString(R"( href="%1" style="text-decoration:none;color:%2")").arg(links.size()).arg(color));
            links.push_back(*run.style.link);
        }
        markup += piece;
    }
    if (node.item.property("textFormat").toInt() != format) {
        // Emptied first, so that plain text is never read as markup.
        node.Write("text", QString());
        node.Write("textFormat", format);
    }
    node.Write("text", markup);
}

std::string LabelState::Text() const
{
    return text ? *text : node.item.property("text").toString().toStdString();
}

std::string LabelState::LinkId(const QString& href) const
{
    bool isNumber = false;
    // A failed conversion also yields 0, so the flag is needed to keep a malformed address from
    // meaning the first link.
    const std::size_t index = href.toUInt(&isNumber);
    return isNumber && index < links.size() ? links[index] : "";
}

Signal<const std::string&>& LabelState::OnLinkClick()
{
    // A label takes taps only once this is connected.
    connect(&node.item, SIGNAL(linkActivated(QString)), this, SLOT(linkActivated(QString)), Qt::UniqueConnection);
    return onLinkClick;
}

void LabelState::linkActivated(const QString& href)
{
    // LinkId returns a copy, so a handler may set a new text, which clears the list, and still use
    // its argument.
    Guarded("Tap on a link", [&] { onLinkClick(LinkId(href)); });
}

} // namespace velmor
