/*
 * Turns a JSON description into armature data that refers to bones by index. Bones are read before
 * animations, because tracks look up their bone by name and keys fill their gaps from its setup
 * pose. The helpers throw a Fault at the first problem; read catches it, logs it and returns null,
 * so a half-filled description never reaches the caller.
 */
#include "engine/armature/ArmatureData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/JsonFields.h"

namespace engine {

namespace {

using ArmatureJson = nlohmann::json;
using jsonfields::Fault;
using jsonfields::inQuotes;
using jsonfields::number;
using jsonfields::text;

// Drawing order among siblings needs no more room than this either way.
constexpr int kMostZ = 10000;

// Takes what the JSON leaves out from base: the default pose for a bone's setup, and a pose built
// from that setup for a key.
ArmatureData::Pose poseOf(const ArmatureJson& json, const ArmatureData::Pose& base,
                          const std::string& where) {
    ArmatureData::Pose p;
    p.x = number(json, "x", base.x, where);
    p.y = number(json, "y", base.y, where);
    p.rotation = number(json, "rotation", base.rotation, where);
    p.scaleX = number(json, "scaleX", base.scaleX, where);
    p.scaleY = number(json, "scaleY", base.scaleY, where);
    p.opacity = number(json, "opacity", base.opacity, where);
    // Mixing two opacities within this range stays within it, which lets Armature::show narrow the
    // result to a byte.
    if (p.opacity < 0 || p.opacity > 255) throw Fault(where + " has an opacity outside 0 to 255");
    // text gives an empty string for an absent member too, so contains is needed to tell "show
    // nothing" from "keep the base frame".
    p.frame = json.contains("frame") ? text(json, "frame", where) : base.frame;
    return p;
}

const ArmatureJson& listOf(const ArmatureJson& object, const char* key, const std::string& where) {
    // The result is a reference, so an absent list needs an empty array that outlives the call.
    static const ArmatureJson empty = ArmatureJson::array();
    const ArmatureJson* v = jsonfields::member(object, key, ArmatureJson::value_t::array, where);
    return v ? *v : empty;
}

void readBones(ArmatureData& data, const ArmatureJson& root) {
    for (const ArmatureJson& b : listOf(root, "bones", "")) {
        if (!b.is_object()) throw Fault("has a bone that is not an object");
        ArmatureData::Bone bone;
        bone.name = text(b, "name", "a bone");
        if (bone.name.empty()) throw Fault("has a bone without a name");
        std::string where = "bone " + inQuotes(bone.name);
        // Parents and tracks find bones by name, and a second bone of the same name could never be
        // reached.
        if (data.findBone(bone.name) >= 0) throw Fault("has two bones named " + inQuotes(bone.name));
        std::string parent = text(b, "parent", where);
        if (!parent.empty()) {
            // Searches only the bones already added, so a bone can't be its own parent and the
            // index found is lower than its own. A chain of root, arm and hand gets the parents
            // -1, 0 and 1, the order the Armature constructor relies on.
            bone.parent = data.findBone(parent);
            // Parents come first, which also rules out cycles.
            if (bone.parent < 0)
                throw Fault(where + " has unknown parent " + inQuotes(parent) + " (parents come first)");
        }
        bone.z = jsonfields::wholeNumber(b, "z", 0, -kMostZ, kMostZ, where);
        bone.setup = poseOf(b, {}, where);
        data.bones.push_back(std::move(bone));
    }
}

void readAnimations(ArmatureData& data, const ArmatureJson& root) {
    for (const ArmatureJson& a : listOf(root, "animations", "")) {
        if (!a.is_object()) throw Fault("has an animation that is not an object");
        ArmatureData::Animation animation;
        animation.name = text(a, "name", "an animation");
        std::string where = "animation " + inQuotes(animation.name);
        float lastKey = 0;
        static const ArmatureJson none = ArmatureJson::object();
        const ArmatureJson* bones = jsonfields::member(a, "bones", ArmatureJson::value_t::object, where);
        for (const auto& [boneName, keys] : (bones ? *bones : none).items()) {
            int bone = data.findBone(boneName);
            std::string keyWhere = where + " bone " + inQuotes(boneName);
            if (bone < 0) throw Fault(where + " keys missing bone " + inQuotes(boneName));
            if (!keys.is_array()) throw Fault(keyWhere + " keys are not a list");
            ArmatureData::Track track{bone, {}};
            // Starts from the setup pose, so a first key without a frame shows the setup frame.
            ArmatureData::Pose previous = data.bones[bone].setup;
            for (const ArmatureJson& k : keys) {
                if (!k.is_object()) throw Fault(keyWhere + " has a key that is not an object");
                ArmatureData::Key key;
                key.time = number(k, "time", 0, keyWhere);
                // Armature::pose searches the keys by bisection and needs them sorted. Equal times
                // are accepted: 0, 1, 1 passes, while 0, 2, 1 is a fault.
                if (key.time < 0 || (!track.keys.empty() && key.time < track.keys.back().time))
                    throw Fault(keyWhere + " has keys out of time order");
                // Only the frame carries over from key to key. With a setup x of 5 and a first key
                // at x 20, a second key without x goes back to 5.
                ArmatureData::Pose base = data.bones[bone].setup;
                base.frame = previous.frame;
                key.pose = poseOf(k, base, keyWhere);
                std::string curve = text(k, "curve", keyWhere);
                if (!curve.empty() && curve != "linear" && curve != "stepped")
                    throw Fault(keyWhere + " has unknown curve " + inQuotes(curve));
                key.stepped = curve == "stepped";
                previous = key.pose;
                lastKey = std::max(lastKey, key.time);
                track.keys.push_back(std::move(key));
            }
            animation.tracks.push_back(std::move(track));
        }
        // Without a stated duration the animation ends at the latest key of all its tracks: tracks
        // ending at 1.5 and 2 give 2, and no keys give 0.
        animation.duration = number(a, "duration", lastKey, where);
        if (animation.duration < 0) throw Fault(where + " has a negative duration");
        data.animations.push_back(std::move(animation));
    }
}

// Cuts at the first dot after the last slash, so "arms/hero.v2.json" becomes "hero"; a name
// without a dot stays whole.
std::string baseName(const std::string& file) {
    auto slash = file.rfind('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

}  // namespace

Ptr<ArmatureData> ArmatureData::read(const std::string& file) {
    auto data = make<ArmatureData>();
    try {
        auto textOfFile = Director::getInstance().getFileUtils().getStringFromFile(file);
        if (!textOfFile) throw Fault("is missing");
        ArmatureJson root = jsonfields::parse<ArmatureJson>(*textOfFile);
        if (!root.is_object()) throw Fault("is not a JSON object");
        data->name = text(root, "name", "");
        if (data->name.empty()) data->name = baseName(file);
        readBones(*data, root);
        readAnimations(*data, root);
    } catch (const Fault& f) {
        Log::print("armature ", inQuotes(file), " ", f.what());
        return nullptr;
    }
    return data;
}

int ArmatureData::findBone(std::string_view n) const {
    auto it = std::find_if(bones.begin(), bones.end(), [&](const Bone& b) { return b.name == n; });
    return it == bones.end() ? -1 : int(it - bones.begin());
}

// Animation names are not checked for duplicates, and the first in file order is found. The
// pointer is valid only while the animations vector is unchanged.
const ArmatureData::Animation* ArmatureData::findAnimation(std::string_view n) const {
    auto it =
        std::find_if(animations.begin(), animations.end(), [&](const Animation& a) { return a.name == n; });
    return it == animations.end() ? nullptr : &*it;
}

}  // namespace engine
