/*
 * Hands the pictures noted for list bullets to the list levels that use them, joining uses and
 * pictures by their common key. A picture that is absent or unreadable is skipped, and its levels
 * are left alone.
 */
#include "drawing/finish/picture_bullets.h"

#include "platform/os/enum_map.h"
#include "values/global_memory.h"

namespace inlet {
namespace {

// A list shows a GIF as one, unlike the picture bullets of a numbering part.
constexpr EnumMap<int32_t, PictureFormat> kListPictureFormats{
    {1, PictureFormat::Jpeg}, {2, PictureFormat::Wmf}, {3, PictureFormat::Emf},
    {4, PictureFormat::Png},  {5, PictureFormat::Gif}, {21, PictureFormat::Dib},
    {22, PictureFormat::Pict}};

/// Null when the part cannot be read.
ComPtr<INLockBuffer> ReadPicture(const lum::Part& part) {
  ComPtr<IStream> stream;
  StreamStat stat;
  ComPtr<INLockBuffer> picture;
  // The size comes from the stream itself, so both calls must succeed before the buffer is made.
  if (Succeeded(part.OpenStream(stream)) && Succeeded(stream->Stat(stat))) {
    CreateHGblLockBuffer(*stream, 0, static_cast<uint32_t>(stat.size), picture);
  }
  return picture;
}

}  // namespace

PictureFormat MapMediaCodeToListPictureFormat(int32_t mediaCode) {
  // Code 4 gives Png; a code that the table lacks, such as 7, gives Unknown.
  return Lookup(kListPictureFormats, mediaCode).value_or(PictureFormat::Unknown);
}

void AttachPictureBullets(const NTxDrawingImportState& state) {
  for (const auto& [key, uses] : state.pictureBulletUses) {
    const auto part = state.pictureBulletPictures.find(key);
    if (part == state.pictureBulletPictures.end()) continue;
    // Read outside the inner loop, so that all uses of the key share one buffer.
    const ComPtr<INLockBuffer> picture = ReadPicture(part->second);
    if (!picture) continue;
    for (const NTxDrawingImportState::PictureBulletUse& use : uses) {
      if (use.list) {
        use.list->SetLevelPicture(use.level, MapMediaCodeToListPictureFormat(use.mediaCode),
                                  *picture);
      }
    }
  }
}

}  // namespace inlet
