#include "engine/images/ImageCodec.hpp"
#include "engine/rendering/DrawingTest.hpp"
#include "engine/rendering/MeshRenderer.hpp"
#include "engine/rendering/Screen.hpp"

namespace Pelmar::Engine {
namespace {

using MaterialTest = DrawingTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kBatchShader = R"(
uniform vec4 _Places[250];
uniform highp sampler2DArray _MainTex;
#pragma vertex
uniform vec4 _Layers[250];
vec2 Place() {
    v_extra = _Layers[int(a_extra.x)];
    return a_position + _Places[int(a_extra.x)].xy;
}
#pragma fragment
uniform float _Weights[3];  // only the last counts
vec4 Shade() { return texture(_MainTex, vec3(v_uv, v_extra.x), kMipBias) * _Weights[2]; }
)";

MeshPtr BatchMesh(std::uint32_t quadCount) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t slot = 0; slot < quadCount; ++slot) {
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            vertices.push_back({corner * 4.f - 2.f, corner, {}, Vec4(slot)});
        }
        for (const std::uint32_t index : kQuadIndices) indices.push_back(slot * 4 + index);
    }
    return Mesh::Create(vertices, indices, Rect::FromCenter({0, 0}, {10000, 10000}));
}

TEST_F(MaterialTest, EachBatchReadsItsOwnArraysAndAMipmappedLayer) {
    const MaterialPtr material = MaterialOf("Batch", kBatchShader);
    material->SetMainTexture(Texture::CreateArray({Bitmap::Filled(64, 64, kRed), Bitmap::Filled(64, 64, kBlue)},
                                                  {TextureFilter::Mipmapped}));
    material->SetFloatArray("_Weights", std::array{0.f, 0.f, 1.f});
    const MeshPtr mesh = BatchMesh(250);
    const auto addBatch = [&](float y) -> MeshRenderer& {
        auto& batch = SceneObject::Create("Batch").AddComponent<MeshRenderer>();
        batch.SetMesh(mesh);
        batch.SetMaterial(material);
        std::vector<Vec4> places(250, Vec4{-100, y, 0, 0});
        places.back().x = 100;
        batch.Properties().SetVectorArray("_Places", places);
        return batch;
    };
    addBatch(0).GetTransform().SetPosition({0, 50});
    MeshRenderer& second = addBatch(-50);
    second.Properties().SetVectorArray("_Layers", std::vector(250, Vec4(1)));

    EXPECT_THAT(PixelAt({100, 50}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({100, -50}), LooksLike(kBlue));
    second.SetTriangleCount(2);
    EXPECT_THAT(PixelAt({100, -50}), LooksLike(kPaper));
    EXPECT_THAT(PixelAt({-100, -50}), LooksLike(kBlue));
}

TEST_F(MaterialTest, ASharedArrayDrawsBesideCopiedOnesAndAFrameKeepsTheOneItHeld) {
    const MaterialPtr material = MaterialOf("Batch", kBatchShader);
    material->SetMainTexture(Texture::CreateArray({Bitmap::Filled(4, 4, kRed), Bitmap::Filled(4, 4, kBlue)}));
    material->SetFloatArray("_Weights", std::array{0.f, 0.f, 1.f});
    auto& batch = SceneObject::Create("Batch").AddComponent<MeshRenderer>();
    batch.SetMesh(BatchMesh(2));
    batch.SetMaterial(material);
    batch.SetTriangleCount(4);
    const auto share = [&](Vec2 first, Vec2 second) {
        batch.Properties().SetSharedArray("_Places", std::make_shared<const std::vector<float>>(std::vector{
                                                         first.x, first.y, 0.f, 0.f, second.x, second.y, 0.f, 0.f}));
    };
    share({-100, 0}, {100, 0});
    batch.Properties().SetVectorArray("_Layers", std::array{Vec4(0), Vec4(1)});
    EXPECT_THAT(PixelAt({-100, 0}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({100, 0}), LooksLike(kBlue));

    const Bitmap shown = Screenshot();
    const TexturePtr kept = Screen::Capture();
    share({0, 100}, {0, -100});
    EXPECT_THAT(PixelAt({0, 100}), LooksLike(kRed));
    EXPECT_THAT(PixelAt({100, 0}), LooksLike(kPaper));
    EXPECT_TRUE(kept->ReadPixels() == shown);
}

TEST_F(MaterialTest, CopiesShareAChecksumUntilTheyDiffer) {
    const MaterialPtr first = Material::Create(Shader::kPlain);
    first->SetFloat("a", 1);
    first->SetFloat("b", 2);
    const MaterialPtr copy = first->Copy();
    EXPECT_EQ(copy->Checksum(), first->Checksum());

    copy->SetFloat("a", 2);
    copy->SetFloat("b", 1);
    EXPECT_EQ(first->GetFloat("a"), 1);
    EXPECT_NE(copy->Checksum(), first->Checksum());
    EXPECT_NE(Material(Shader::kPlain).Checksum(), Material(Shader::kAdditive).Checksum());
}

TEST_F(MaterialTest, AdditiveDrawingOnlyBrightens) {
    AddSquare(kRed, {0, 0}, 20);
    AddSquare(kBlue.WithAlpha(0.5f), {0, 0}, 20).SetMaterial(Material::Create(Shader::kAdditive));
    EXPECT_THAT(PixelAt({0, 0}), LooksLike({255, 0, 128}));
}

TEST_F(MaterialTest, PassesChainWithTheValuesTheyWereGiven) {
    const MaterialPtr material = MaterialOf("Passes", R"(
#pragma opaque
#pragma fragment
uniform vec4 _Add;
vec4 Shade() { return PASS == 0 ? MainTexel(v_uv).gbra : MainTexel(v_uv) + _Add; })");
    Bitmap halves = Bitmap::Filled(8, 8, kRed);
    halves.Paste(Bitmap::Filled(8, 4, kBlue), 0, 4);

    material->SetColor("_Add", {0.5f, 0, 0, 0});
    const TexturePtr first = Texture::FromPass(Texture::Create(halves), *material, 0, {4, 4});
    const TexturePtr second = Texture::FromPass(first, *material, 1, {2, 2});
    material->SetColor("_Add", Color::White());

    EXPECT_TRUE(second->IsOpaque());
    EXPECT_THAT(second->ReadPixels().At(0, 0), LooksLike({128, 0, 255}));
    EXPECT_THAT(second->ReadPixels().At(0, 1), LooksLike({128, 255, 0}));
}

TEST_F(MaterialTest, PatchesReachATextureBeforeAndAfterItsUpload) {
    const TexturePtr atlas = Texture::Create(Bitmap(5, 5, PixelFormat::Gray));
    Bitmap patch(3, 2, PixelFormat::Gray);
    patch.Set(2, 1, kRed);
    atlas->Update(0, 0, patch);
    EXPECT_EQ(atlas->ReadPixels().At(2, 1).r, 255);
    atlas->Update(2, 3, patch);
    EXPECT_EQ(atlas->ReadPixels().At(4, 4).r, 255);
    EXPECT_EQ(atlas->ReadPixels().At(2, 1).r, 255);
    EXPECT_THROW(atlas->Update(3, 3, patch), std::invalid_argument);
}

TEST_F(MaterialTest, ATextureIsMadeOnlyWhenDrawnAndGoesWithItsLastHolder) {
    int made = 0;
    auto& square = AddSquare(Color::White(), {0, 0}, 20);
    square.SetSprite(
        Sprite::Create(Texture::CreateDeferred({2, 2}, [&](int) { return ++made, Bitmap::Filled(2, 2, kRed); })));
    const std::weak_ptr<Texture> texture = square.GetSprite()->GetTexture();
    Step();
    EXPECT_EQ(made, 0);
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(kRed));
    EXPECT_EQ(made, 1);

    square.Owner().Destroy();
    Step();
    EXPECT_TRUE(texture.expired());
}

TEST_F(MaterialTest, BrokenShadersAndPicturesAreLoggedAndTheRestStillDraws) {
    Bytes png = ImageCodec::EncodePng(Bitmap::Filled(30, 30, kBlue));
    png.resize(png.size() - 30);
    Resources::Override("sprites/cut.png", std::string(AsText(png)));
    AddSquare(kBlue, {0, 0}, 20).SetSprite(Sprite::Load("cut"));
    AddSquare(kBlue, {0, 0}, 20).SetSprite(Sprite::Load("absent"));
    AddSquare(kBlue, {0, 0}, 20).SetMaterial(MaterialOf("Broken", "#pragma fragment\nnonsense"));
    AddSquare(kRed, {50, 0}, 20).SetMaterial(Material::Create("Absent"));

    EXPECT_THAT(PixelAt({0, 0}), LooksLike(kPaper));
    EXPECT_THAT(PixelAt({50, 0}), LooksLike(kRed));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("'absent'"), HasSubstr("Absent.glsl"), HasSubstr("'cut'"),
                                              HasSubstr("'Broken'")));
}

TEST_F(MaterialTest, DecodingOnAWorkerAnswersInALaterFrame) {
    std::vector<int> widths;
    const auto note = [&](const TexturePtr& texture) { widths.push_back(texture ? texture->Width() : 0); };
    Texture::DecodeAsync(ImageCodec::EncodeJpeg(Bitmap::Filled(24, 8, kRed), 75), note);
    Texture::DecodeAsync(ToBytes("not a picture"), note);
    EXPECT_TRUE(widths.empty());
    Step();
    EXPECT_THAT(widths, ::testing::UnorderedElementsAre(24, 0));
}

}  // namespace
}  // namespace Pelmar::Engine
