// SDL's renderer compiles all eighteen of its shaders when it is made and asks each one's compile
// status at once: each question waits for the GPU process to finish that compile, some 12 ms of the
// start-up's first piece here. This one answers the status as compiled without asking; the compiles
// go on in the GPU process meanwhile. SDL's shaders are fixed WebGL 1 sources; one that failed all the
// same shows when its program is linked, at its first use, whose status SDL checks and reports.
mergeInto(LibraryManager.library, {
    glGetShaderiv__sig: "viii",
    glGetShaderiv: function (shader, pname, p) {
        const COMPILE_STATUS = 0x8b81, INFO_LOG_LENGTH = 0x8b84, SHADER_SOURCE_LENGTH = 0x8b88;
        const object = GL.shaders[shader];
        let value;
        if (pname === COMPILE_STATUS) {
            value = 1;
        } else if (pname === INFO_LOG_LENGTH || pname === SHADER_SOURCE_LENGTH) {
            // Counted with the closing zero, as GL counts them; no text: 0.
            const text = pname === INFO_LOG_LENGTH ? GLctx.getShaderInfoLog(object) : GLctx.getShaderSource(object);
            value = text ? text.length + 1 : 0;
        } else {
            value = GLctx.getShaderParameter(object, pname);
        }
        HEAP32[p >> 2] = value;
    },
    // The name SDL finds it by (its GL functions come through eglGetProcAddress).
    emscripten_glGetShaderiv__sig: "viii",
    emscripten_glGetShaderiv: "glGetShaderiv",
});
