// A diagram as its parts state it: its points and connections in the order of the file, and the
// definitions of its layout, style and colours by their unique ids. Nothing here lays it out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/os/text.h"

namespace inlet::drawing {
struct INDrawingHelper;
}

namespace inlet::drawing::smartart {

struct Point {
  std::string modelId;
  std::string type = "node";
  std::string text;  // paragraphs end in a line feed but the last
};

struct Connection {
  std::string modelId;
  std::string type = "parOf";
  std::string srcId;
  std::string destId;
  int64_t srcOrd = 0;
  int64_t destOrd = 0;
};

struct SmartArtData {
  std::vector<Point> points;
  std::vector<Connection> connections;
  std::optional<std::string> layout;
  std::optional<std::string> quickStyle;
  std::optional<std::string> colors;
};

/// What a shape holds of a diagram.
class SmartArt {
 public:
  explicit SmartArt(SmartArtData data) : m_data(std::move(data)) {}

  const SmartArtData& data() const { return m_data; }
  SmartArtData& mutableData() { return m_data; }

 private:
  SmartArtData m_data;
};

/// The relationship ids of dgm:relIds; empty where one is missing.
struct DiagramIds {
  WStr data;
  WStr layout;
  WStr quickStyle;
  WStr colors;
};

/// Reads the parts that the ids name, against the helper's current part. A missing id, part or
/// damaged part leaves its piece empty.
void ReadTransform(const DiagramIds& ids, SmartArtData& data, INDrawingHelper& helper);

}  // namespace inlet::drawing::smartart
