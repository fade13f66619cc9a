/*
 * Finds the image of a picture bullet by id, loading the bullets on the first request. A source
 * leads through its relationship to a part, and bullets that point to the same part share one
 * buffer. Those without an id, a target or a readable image are left out.
 */
#include "formatting/lists/picture_bullets.h"

#include <algorithm>
#include <utility>

#include "framework/importer.h"
#include "platform/os/enum_map.h"
#include "values/global_memory.h"

namespace inlet {
namespace {

/// The host shows a GIF through its PNG reader.
constexpr NameMap<PictureFormat> kFormats{
    {"jpeg", PictureFormat::Jpeg}, {"jpg", PictureFormat::Jpeg}, {"wmf", PictureFormat::Wmf},
    {"emf", PictureFormat::Emf},   {"png", PictureFormat::Png},  {"gif", PictureFormat::Png},
    {"dib", PictureFormat::Dib},   {"pict", PictureFormat::Pict}};

/// By the first word of the target's extension, in either case.
PictureFormat GetPictureFormat(WStrView target) {
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  // Without a dot, rfind gives npos, which wraps to 0 when 1 is added, so the whole target is
  // taken as the extension.
  std::string extension = ToLowerAscii(ToUtf8(target.substr(target.rfind(u'.') + 1)));
  extension.erase(0, extension.find_first_not_of(kWhiteSpace));
  // With no white space left, the minimum is the full size and nothing is cut; "png x" becomes
  // "png".
  extension.resize(std::min(extension.size(), extension.find_first_of(kWhiteSpace)));
  return Lookup(kFormats, extension).value_or(PictureFormat::Unknown);
}

ComPtr<INLockBuffer> ReadImage(const lum::Part& part) {
  ComPtr<IStream> stream;
  StreamStat stat;
  ComPtr<INLockBuffer> image;
  if (Succeeded(part.OpenStream(stream)) && Succeeded(stream->Stat(stat))) {
    CreateHGblLockBuffer(*stream, 0, stat.size, image);
  }
  return image;
}

}  // namespace

const PictureBullets::Bullet* PictureBullets::Find(int32_t id) {
  if (!std::exchange(m_isLoaded, true)) LoadPictureBullets();
  const auto found = m_bullets.find(id);
  return found != m_bullets.end() ? &found->second : nullptr;
}

void PictureBullets::LoadPictureBullets() {
  std::unordered_map<std::string, ComPtr<INLockBuffer>> images;  // by part, each read once
  for (const wml::NumPicBullet& source : m_sources) {
    // Bullets loaded so far remain, and later calls to Find do not resume the loading.
    if (m_importer.IsCancelled()) return;
    const lum::Relationship* relationship = m_part.FindRelationship(source.imageId);
    const auto part = relationship ? m_part.GetTarget(*relationship) : std::nullopt;
    if (!source.id || !part) continue;

    const auto [image, isNew] = images.try_emplace(part->GetName());
    // A failed read stays in the map as null, so another bullet with the same part does not try it
    // again.
    if (isNew) image->second = ReadImage(*part);
    if (!image->second) continue;
    // For a repeated id the first bullet with a readable image stays. The format follows this
    // source's own relationship, even when the buffer is shared.
    m_bullets.try_emplace(*source.id,
                          Bullet{image->second, GetPictureFormat(relationship->target)});
  }
}

}  // namespace inlet
