// The pictures that list levels show in place of a bullet character.
#pragma once

#include <optional>
#include <unordered_map>

#include "platform/host/lists.h"
#include "platform/lum/wml/numbering/numbering.h"

namespace inlet {

class NTxDocumentImporter;

class PictureBullets {
 public:
  struct Bullet {
    ComPtr<INLockBuffer> image;
    PictureFormat format = PictureFormat::Unknown;
  };

  /// `sources` must outlive this object. No image is read before the first `Find`.
  PictureBullets(const NTxDocumentImporter& importer, lum::Part numberingPart,
                 const std::vector<wml::NumPicBullet>& sources)
      : m_importer(importer), m_part(std::move(numberingPart)), m_sources(sources) {}

  /// Null for an unknown id, and for a bullet whose image is missing.
  const Bullet* Find(int32_t id);

 private:
  void LoadPictureBullets();

  const NTxDocumentImporter& m_importer;
  lum::Part m_part;
  const std::vector<wml::NumPicBullet>& m_sources;
  bool m_isLoaded = false;
  std::unordered_map<int32_t, Bullet> m_bullets;
};

}  // namespace inlet
