#pragma once

#include <cstdint>
#include <vector>

namespace ringfort {

/// One vertex in window pixels (y down), a byte colour and a texture coordinate. Laid out like
/// SDL_Vertex so the renderer hands the array over without copying.
struct MeshVertex {
    float X = 0.0f;
    float Y = 0.0f;
    std::uint8_t R = 255, G = 255, B = 255, A = 255;
    float U = 0.0f;
    float V = 0.0f;
};

/// Triangles of one frame: vertices and the indices that make triangles of them.
struct Mesh {
    std::vector<MeshVertex> Vertices;
    std::vector<int> Indices;

    /// Empties the mesh, keeping its memory.
    void Clear() {
        Vertices.clear();
        Indices.clear();
    }
};

}  // namespace ringfort
