#include "platform/os/std_font.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/os/com_object.h"
#include "platform/os/little_endian.h"

namespace inlet {
namespace {

constexpr double kSizeUnitsPerPoint = 10000;
constexpr int16_t kBoldWeight = 700;

/// A bag may give any type; the one that controls write gives text.
std::optional<double> AsNumber(const VARIANT& value) {
  if (const auto* number = value.Get<int32_t>()) return *number;
  if (const auto* number = value.Get<double>()) return *number;
  if (const auto* flag = value.Get<bool>()) return *flag ? -1 : 0;
  const Bstr* text = value.Get<Bstr>();
  if (!text) return std::nullopt;
  const std::string spelling = ToUtf8(text->View());
  if (EqualsIgnoringCase(text->View(), u"true")) return -1;
  if (EqualsIgnoringCase(text->View(), u"false")) return 0;
  double number = 0;
  const auto [end, error] =
      std::from_chars(spelling.data(), spelling.data() + spelling.size(), number);
  if (error != std::errc() || end != spelling.data() + spelling.size()) return std::nullopt;
  return number;
}

class StdFont final : public ComObject<IFont, IDispatch, IPersistPropertyBag, IPersistStream> {
 public:
  const FontDescription& GetDescription() override { return m_font; }

  HRESULT Load(IPropertyBag& bag, IUnknown* errorLog) override {
    const auto read = [&](WStrView name) {
      VARIANT value;
      return Succeeded(bag.Read(name, value, errorLog)) ? value : VARIANT();
    };
    if (const VARIANT name = read(u"Name"); const Bstr* text = name.Get<Bstr>()) {
      m_font.name = text->View();
    }
    if (const auto size = AsNumber(read(u"Size"))) {
      m_font.size = std::llround(*size * kSizeUnitsPerPoint);
    }
    if (const auto weight = AsNumber(read(u"Weight"))) m_font.weight = int16_t(*weight);
    if (const auto bold = AsNumber(read(u"Bold")); bold && *bold != 0) m_font.weight = kBoldWeight;
    if (const auto charset = AsNumber(read(u"Charset"))) m_font.charset = uint16_t(*charset);
    const auto flag = [&](WStrView name, bool& target) {
      if (const auto value = AsNumber(read(name))) target = *value != 0;
    };
    flag(u"Italic", m_font.italic);
    flag(u"Underline", m_font.underline);
    flag(u"Strikethrough", m_font.strikethrough);
    return S_OK;
  }

  /// Version, charset, style bits, weight, size, and the name in single bytes after its length.
  HRESULT Load(IStream& stream) override {
    constexpr uint8_t kVersion = 1;
    constexpr uint8_t kItalic = 0x02, kUnderline = 0x04, kStrikethrough = 0x08;
    constexpr size_t kFixedSize = 11;
    std::array<uint8_t, kFixedSize> fixed{};
    size_t count = 0;
    HRESULT result = stream.Read(fixed, count);
    if (Failed(result)) return result;
    ByteReader reader({fixed.data(), count});
    const auto version = reader.Read<uint8_t>();
    const auto charset = reader.Read<uint16_t>();
    const auto style = reader.Read<uint8_t>();
    const auto weight = reader.Read<int16_t>();
    const auto size = reader.Read<uint32_t>();
    const auto nameSize = reader.Read<uint8_t>();
    if (reader.IsOverrun() || version != kVersion) return E_UNEXPECTED;

    std::array<uint8_t, UINT8_MAX> name{};
    result = stream.Read(std::span(name).first(nameSize), count);
    if (Failed(result)) return result;
    if (count != nameSize) return E_UNEXPECTED;
    m_font = {WStr(name.begin(), name.begin() + nameSize),
              size,
              weight,
              charset,
              (style & kItalic) != 0,
              (style & kUnderline) != 0,
              (style & kStrikethrough) != 0};
    return S_OK;
  }

 private:
  FontDescription m_font;
};

}  // namespace

ComPtr<IUnknown> CreateStdFont() {
  const ComPtr<StdFont> font = MakeCom<StdFont>();
  return ComPtr<IUnknown>(font->Unknown());
}

}  // namespace inlet
