#include "engine/skeleton/SkeletonReader.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <stdexcept>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/JsonFields.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAtlas.h"

namespace engine {

namespace {

using SkeletonJson = nlohmann::ordered_json;

using jsonfields::Fault;
using jsonfields::inQuotes;
using jsonfields::member;
using jsonfields::number;
using jsonfields::text;

const SkeletonJson& objectOf(const SkeletonJson& object, const char* key, const std::string& where) {
    static const SkeletonJson empty = SkeletonJson::object();
    const SkeletonJson* v = member(object, key, SkeletonJson::value_t::object, where);
    return v ? *v : empty;
}

class Builder {
  public:
    Builder(SkeletonData& data, const SkeletonAtlas& atlas, const std::string& atlasFile)
        : data_(data), atlas_(atlas), atlasFile_(atlasFile) {}

    void build(const SkeletonJson& root) {
        if (!root.is_object()) throw Fault("is not a JSON object");
        readBones(root);
        readSlots(root);
        readSkins(root);
        checkSetupAttachments();
        readAnimations(root);
    }

  private:
    void readBones(const SkeletonJson& root) {
        const SkeletonJson* list = member(root, "bones", SkeletonJson::value_t::array, "");
        if (!list) return;
        struct Raw {
            SkeletonData::Bone bone;
            std::string parent;
        };
        std::vector<Raw> raw;
        std::unordered_map<std::string, size_t> byName;
        for (const SkeletonJson& b : *list) {
            if (!b.is_object()) throw Fault("has a bone that is not an object");
            Raw r;
            r.bone.name = text(b, "name", "a bone");
            std::string where = "bone " + inQuotes(r.bone.name);
            if (r.bone.name.empty()) throw Fault("has a bone without a name");
            r.parent = text(b, "parent", where);
            r.bone.x = number(b, "x", 0, where);
            r.bone.y = number(b, "y", 0, where);
            r.bone.rotation = number(b, "rotation", 0, where);
            r.bone.scaleX = number(b, "scaleX", 1, where);
            r.bone.scaleY = number(b, "scaleY", 1, where);
            if (!byName.emplace(r.bone.name, raw.size()).second)
                throw Fault("has two bones named " + inQuotes(r.bone.name));
            raw.push_back(std::move(r));
        }
        // Parents first, whatever the file's order; a cycle never gets there.
        std::vector<int> parentOf(raw.size(), -1);
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i].parent.empty()) continue;
            auto it = byName.find(raw[i].parent);
            if (it == byName.end())
                throw Fault("bone " + inQuotes(raw[i].bone.name) + " has unknown parent " +
                            inQuotes(raw[i].parent));
            parentOf[i] = int(it->second);
        }
        std::vector<int> placed(raw.size(), -1);
        for (size_t start = 0; start < raw.size(); ++start) {
            std::vector<int> chain;
            for (int i = int(start); i >= 0 && placed[i] < 0; i = parentOf[i]) {
                if (chain.size() > raw.size())
                    throw Fault("bones form a cycle through " + inQuotes(raw[i].bone.name));
                chain.push_back(i);
            }
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                SkeletonData::Bone bone = raw[*it].bone;
                bone.parent = parentOf[*it] < 0 ? -1 : placed[parentOf[*it]];
                placed[*it] = int(data_.bones.size());
                data_.bones.push_back(std::move(bone));
            }
        }
    }

    void readSlots(const SkeletonJson& root) {
        const SkeletonJson* list = member(root, "slots", SkeletonJson::value_t::array, "");
        if (!list) return;
        for (const SkeletonJson& s : *list) {
            if (!s.is_object()) throw Fault("has a slot that is not an object");
            SkeletonData::Slot slot;
            slot.name = text(s, "name", "a slot");
            if (slot.name.empty()) throw Fault("has a slot without a name");
            std::string where = "slot " + inQuotes(slot.name);
            if (data_.findSlot(slot.name) >= 0) throw Fault("has two slots named " + inQuotes(slot.name));
            std::string bone = text(s, "bone", where);
            slot.bone = data_.findBone(bone);
            if (slot.bone < 0) throw Fault(where + " is on missing bone " + inQuotes(bone));
            slot.attachment = text(s, "attachment", where);
            data_.slots.push_back(std::move(slot));
        }
    }

    void readSkins(const SkeletonJson& root) {
        const SkeletonJson& skins = objectOf(root, "skins", "");
        data_.skins.push_back(
            {"default", std::vector<std::vector<SkeletonData::Attachment>>(data_.slots.size())});
        for (const auto& [name, skin] : skins.items()) {
            if (name != "default")
                data_.skins.push_back(
                    {name, std::vector<std::vector<SkeletonData::Attachment>>(data_.slots.size())});
            readSkin(name == "default" ? data_.skins.front() : data_.skins.back(), skin);
        }
    }

    void readSkin(SkeletonData::Skin& skin, const SkeletonJson& json) {
        std::string where = "skin " + inQuotes(skin.name);
        if (!json.is_object()) throw Fault(where + " is not an object");
        for (const auto& [slotName, attachments] : json.items()) {
            int slot = data_.findSlot(slotName);
            if (slot < 0) throw Fault(where + " names missing slot " + inQuotes(slotName));
            if (!attachments.is_object())
                throw Fault(where + " slot " + inQuotes(slotName) + " is not an object");
            for (const auto& [attachmentName, a] : attachments.items())
                skin.slots[slot].push_back(readAttachment(attachmentName, a, slotName));
        }
    }

    SkeletonData::Attachment readAttachment(const std::string& name, const SkeletonJson& json,
                                            const std::string& slot) {
        std::string where = "attachment " + inQuotes(name) + " of slot " + inQuotes(slot);
        if (!json.is_object()) throw Fault(where + " is not an object");
        std::string regionName = text(json, "region", where);
        if (regionName.empty()) regionName = name;
        const SkeletonAtlas::Region* region = atlas_.findRegion(regionName);
        if (!region)
            throw Fault(where + " needs region " + inQuotes(regionName) + ", missing from " +
                        inQuotes(atlasFile_));
        SkeletonData::Attachment a;
        a.name = name;
        a.page = region->page;
        a.rotated = region->rotated;
        const Rect& r = region->rect;
        a.source = {r.origin, region->rotated ? Size(r.size.height, r.size.width) : r.size};
        a.size = {number(json, "width", r.size.width, where), number(json, "height", r.size.height, where)};
        if (a.size.width < 0 || a.size.height < 0) throw Fault(where + " has a negative size");
        float x = number(json, "x", 0, where), y = number(json, "y", 0, where);
        float rotation = number(json, "rotation", 0, where);
        float rad = rotation * std::numbers::pi_v<float> / 180.f;
        float cr = std::cos(rad), sr = std::sin(rad);
        // Centred on (x, y), turned clockwise about its centre.
        Affine turn{cr, -sr, sr, cr, x, y};
        a.local = turn * Affine{1, 0, 0, 1, -a.size.width / 2, -a.size.height / 2};
        return a;
    }

    bool knownAttachment(int slot, const std::string& name) const {
        for (const auto& skin : data_.skins)
            if (skin.find(slot, name)) return true;
        return false;
    }

    void checkSetupAttachments() {
        for (size_t i = 0; i < data_.slots.size(); ++i) {
            const auto& s = data_.slots[i];
            if (!s.attachment.empty() && !knownAttachment(int(i), s.attachment))
                throw Fault("slot " + inQuotes(s.name) + " shows unknown attachment " +
                            inQuotes(s.attachment));
        }
    }

    void readAnimations(const SkeletonJson& root) {
        for (const auto& [name, json] : objectOf(root, "animations", "").items()) {
            std::string where = "animation " + inQuotes(name);
            if (!json.is_object()) throw Fault(where + " is not an object");
            SkeletonAnimationData animation;
            animation.name = name;
            float lastKey = 0;
            for (const auto& [boneName, timelines] : objectOf(json, "bones", where).items()) {
                int bone = data_.findBone(boneName);
                if (bone < 0) throw Fault(where + " keys missing bone " + inQuotes(boneName));
                if (!timelines.is_object())
                    throw Fault(where + " bone " + inQuotes(boneName) + " is not an object");
                for (const auto& [kindName, keys] : timelines.items()) {
                    SkeletonAnimationData::BoneTimeline timeline{bone, boneKind(kindName, where), {}};
                    std::string keyWhere = where + " bone " + inQuotes(boneName) + " " + kindName;
                    bool isScale = timeline.kind == SkeletonAnimationData::BoneTimeline::Kind::Scale;
                    forEachKey(keys, keyWhere, [&](const SkeletonJson& k, float time) {
                        SkeletonAnimationData::Key key{time, 0, 0, curveOf(k, keyWhere)};
                        if (timeline.kind == SkeletonAnimationData::BoneTimeline::Kind::Rotate) {
                            key.x = number(k, "angle", 0, keyWhere);
                        } else {
                            key.x = number(k, "x", isScale ? 1 : 0, keyWhere);
                            key.y = number(k, "y", isScale ? 1 : 0, keyWhere);
                        }
                        timeline.keys.push_back(key);
                        lastKey = std::max(lastKey, time);
                    });
                    animation.bones.push_back(std::move(timeline));
                }
            }
            for (const auto& [slotName, timelines] : objectOf(json, "slots", where).items()) {
                int slot = data_.findSlot(slotName);
                if (slot < 0) throw Fault(where + " keys missing slot " + inQuotes(slotName));
                std::string keyWhere = where + " slot " + inQuotes(slotName);
                if (!timelines.is_object()) throw Fault(keyWhere + " is not an object");
                SkeletonAnimationData::SlotTimeline timeline{slot, {}};
                const SkeletonJson* keys =
                    member(timelines, "attachment", SkeletonJson::value_t::array, keyWhere);
                if (keys) {
                    forEachKey(*keys, keyWhere, [&](const SkeletonJson& k, float time) {
                        std::string attachment;
                        if (auto it = k.find("name"); it != k.end() && !it->is_null())
                            attachment = text(k, "name", keyWhere);
                        if (!attachment.empty() && !knownAttachment(slot, attachment))
                            throw Fault(keyWhere + " switches to unknown attachment " + inQuotes(attachment));
                        timeline.keys.push_back({time, attachment});
                        lastKey = std::max(lastKey, time);
                    });
                }
                animation.slots.push_back(std::move(timeline));
            }
            animation.duration = number(json, "duration", lastKey, where);
            if (animation.duration < 0) throw Fault(where + " has a negative duration");
            data_.animations.push_back(std::move(animation));
        }
        data_.indexAnimations();
    }

    static SkeletonAnimationData::BoneTimeline::Kind boneKind(const std::string& name,
                                                              const std::string& where) {
        using Kind = SkeletonAnimationData::BoneTimeline::Kind;
        static const std::pair<const char*, Kind> kinds[] = {
            {"rotate", Kind::Rotate}, {"translate", Kind::Translate}, {"scale", Kind::Scale}};
        for (const auto& [n, k] : kinds)
            if (name == n) return k;
        throw Fault(where + " has unknown bone keys " + inQuotes(name));
    }

    static SkeletonAnimationData::Curve curveOf(const SkeletonJson& key, const std::string& where) {
        std::string curve = text(key, "curve", where);
        if (curve.empty() || curve == "linear") return SkeletonAnimationData::Curve::Linear;
        if (curve == "stepped") return SkeletonAnimationData::Curve::Stepped;
        throw Fault(where + " has unknown curve " + inQuotes(curve));
    }

    template <class F>
    static void forEachKey(const SkeletonJson& keys, const std::string& where, F&& each) {
        if (!keys.is_array()) throw Fault(where + " keys are not a list");
        float previous = 0;
        for (const SkeletonJson& k : keys) {
            if (!k.is_object()) throw Fault(where + " has a key that is not an object");
            float time = number(k, "time", 0, where);
            if (time < previous) throw Fault(where + " has keys out of time order");
            previous = time;
            each(k, time);
        }
    }

    SkeletonData& data_;
    const SkeletonAtlas& atlas_;
    const std::string& atlasFile_;
};

}  // namespace

Ptr<SkeletonData> SkeletonReader::parse(const std::string& jsonFile, const std::string& atlasFile,
                                        const std::string& jsonPath, const std::string& atlasPath,
                                        std::string& fault) {
    FileUtils files;  // the paths are whole: no search paths
    auto data = make<SkeletonData>();
    data->file = jsonFile;
    try {
        auto atlasText = atlasPath.empty() ? std::nullopt : files.getStringFromFile(atlasPath);
        if (!atlasText) throw Fault("has no atlas: " + inQuotes(atlasFile) + " is missing");
        SkeletonAtlas atlas;
        try {
            atlas = SkeletonAtlas::parse(*atlasText);
        } catch (const SkeletonAtlas::Error& e) {
            throw Fault("has a broken atlas: " + inQuotes(atlasFile) + " " + e.what());
        }
        auto jsonText = jsonPath.empty() ? std::nullopt : files.getStringFromFile(jsonPath);
        if (!jsonText) throw Fault("is missing");
        SkeletonJson root = jsonfields::parse<SkeletonJson>(*jsonText);
        data->pageFiles = atlas.getPages();
        Builder(*data, atlas, atlasFile).build(root);
    } catch (const Fault& f) {
        fault = f.what();
        return nullptr;
    } catch (const nlohmann::json::exception& e) {
        fault = std::string("is malformed: ") + e.what();
        return nullptr;
    }
    return data;
}

void SkeletonReader::addPages(SkeletonData& data, const std::string& atlasFile) {
    auto& cache = Director::getInstance().getTextureCache();
    data.pages.clear();
    for (const std::string& page : data.pageFiles)
        data.pages.push_back(cache.addImage(jsonfields::besides(atlasFile, page)));
    for (auto& skin : data.skins)
        for (auto& slot : skin.slots)
            for (auto& attachment : slot) attachment.texture = data.pages.at(attachment.page).get();
}

Ptr<SkeletonData> SkeletonReader::read(const std::string& jsonFile, const std::string& atlasFile) {
    auto& files = Director::getInstance().getFileUtils();
    std::string fault;
    auto data = parse(jsonFile, atlasFile, files.fullPathForFilename(jsonFile),
                      files.fullPathForFilename(atlasFile), fault);
    if (!data) {
        Log::print("skeleton ", inQuotes(jsonFile), " ", fault);
        return nullptr;
    }
    addPages(*data, atlasFile);
    return data;
}

}  // namespace engine
