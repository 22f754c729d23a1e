#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "level/GeneratorDrops.h"
#include "platform/scene/Component.h"

namespace hm {

class Button;
class Image;
class InputField;
class Text;
struct BlockSprite;

/// The row of one generator.
class GeneratorRow : public Component {
public:
    Ref<Text> TextGeneratorIndex;

    int GeneratorNo() const { return generatorNo; }
    void SetGeneratorNo(int number);

private:
    int generatorNo = 0;
};

/// One row for each generator of a kind, in the order of their numbers.
class GeneratorMenu : public Component {
public:
    Ref<GameObject> ObjGeneratorListContent;
    std::string TemplateGeneratorList;

    void AddGenerator();
    /// By its number, from 1.
    void RemoveGenerator(int generatorIndex);
    void RefreshGenerator();
    void Reset() { ObjGeneratorListContent->DestroyChildren(); }
    /// Shows the drop list of a cell in a row, counted from 0.
    virtual void RefreshFromMapData(int slotX, int slotY, int generatorIndex) = 0;

protected:
    template <class Row>
    Row& RowAt(int index) const {
        return *ObjGeneratorListContent->Child(index).Get<Row>();
    }
};

/// The seven first chips of a generator.
class GeneratorDropList final : public GeneratorRow {
public:
    /// The code of an entry that leaves the chip to chance.
    static constexpr std::string_view kRandomCode = "RA";

    std::array<Ref<Image>, kFixedDropCount> ImageDropBlocks;  ///< Each lies in a frame, its parent.

    void OnPressSelectDropBlockButton(int dropIndex);
    void SetBlock(int index, const BlockSprite* sprite, std::string_view block);
    void SetFrameColor(int index, Color color);
};

/// Select an entry of a row, then a chip for it: by its button, or a colour by the keys 1 to 6.
class MapToolGeneratorMenu final : public GeneratorMenu {
public:
    Ref<GameObject> ObjBlockListContent;  ///< Buttons named by chip codes.

    void RefreshFromMapData(int slotX, int slotY, int generatorIndex) override;
    void OnPressSelectGeneratorDropList(GeneratorDropList& dropList, int index);
    void OnPressSelectBlock(const Button& blockButton);
    void OnKeyPressSelectBlock(int blockId) { SetSelectedEntry("N" + std::to_string(blockId)); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetSelectedEntry(std::string_view code);

    Ref<GeneratorDropList> SelectedGeneratorDropList;
    int SelectedGeneratorDropListIndex = 0;
};

/// The weight of one chip code, after which its object is named.
class GeneratorSpecialDropItems final : public Component {
public:
    InputField& Field() const;
    void OnEndEdit(const std::string& text);
};

/// The weights of a special generator, and their total.
class GeneratorSpecialDropList final : public GeneratorRow {
public:
    Ref<Text> TextTotalProb;

    void SetBlock(std::string_view block, int prob);
    /// A text that is no whole number, or a negative one, is a weight of 0.
    void OnChangeItemsProb(std::string_view objName, std::string_view strProb);
    void CheckValidDicItems();
    void RefreshTotalProb();

private:
    std::map<std::string, Ref<GeneratorSpecialDropItems>, std::less<>> dicItems;
};

class MapToolGeneratorSpecialMenu final : public GeneratorMenu {
public:
    static constexpr const auto& blockListNames = kSpecialDropCodes;
    static int GetGeneratorSpecialBlockIndex(std::string_view code) { return hm::GetGeneratorSpecialBlockIndex(code); }

    void RefreshFromMapData(int slotX, int slotY, int generatorIndex) override;
    /// Writes a weight of the generator of that number, and shows its row again.
    void SetProb(int generatorIndex, std::string_view blockName, int prob);
};

/// The records of an edit log, which the editor does not keep.
struct MapToolLogJSON {
    std::string datetime, editor, level, platform;
};

struct MapToolLogJsonList {
    std::vector<MapToolLogJSON> log;
};

}  // namespace hm
