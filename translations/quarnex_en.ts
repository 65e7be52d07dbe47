<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Editing</name>
    <message>
        <source>注释</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>你输入的数据有误</source>
        <translation>The data entered are wrong</translation>
    </message>
    <message>
        <source>旋转:%1°</source>
        <translation>Turn: %1°</translation>
    </message>
    <message>
        <source>%1不能旋转</source>
        <translation>%1 cannot be turned</translation>
    </message>
    <message>
        <source>此类元件已满30个,不能再添加</source>
        <translation>This kind already has 30 elements, no more can be added</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>全反射</source>
        <translation>total reflection</translation>
    </message>
</context>
<context>
    <name>ExperimentFile</name>
    <message>
        <source>文件格式不对</source>
        <translation>Wrong file format</translation>
    </message>
    <message>
        <source>浮点数</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>应为%1</source>
        <translation>expected %1</translation>
    </message>
    <message>
        <source>文件提前结束, 应为%1</source>
        <translation>the file ends early, expected %1</translation>
    </message>
    <message>
        <source>应为 %1</source>
        <translation>expected %1</translation>
    </message>
    <message>
        <source>文件提前结束, 应为 %1</source>
        <translation>the file ends early, expected %1</translation>
    </message>
    <message>
        <source>第 %1 行: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>数值超出整数范围</source>
        <translation>the value is beyond the whole-number range</translation>
    </message>
    <message>
        <source>元件数目 %1 小于 0</source>
        <translation>element count %1 is below 0</translation>
    </message>
    <message>
        <source>元件数目 %1 超过 %2</source>
        <translation>element count %1 is above %2</translation>
    </message>
    <message>
        <source>%1 %2 的 %3 不是有限数 (%4)</source>
        <translation>%1 %2: %3 is not a finite number (%4)</translation>
    </message>
    <message>
        <source>%1 %2 的%3含有换行</source>
        <translation>%1 %2: the %3 holds a line break</translation>
    </message>
    <message>
        <source>%1 %2 的%3含有空字符 (NUL)</source>
        <translation>%1 %2: the %3 holds a null character (NUL)</translation>
    </message>
    <message>
        <source>简介含有空字符 (NUL)</source>
        <translation>The description holds a null character (NUL)</translation>
    </message>
    <message>
        <source>简介含有单独的回车符或换行符</source>
        <translation>The description holds a lone carriage return or line feed</translation>
    </message>
    <message>
        <source>无法保存文件 &quot;%1&quot;: %2</source>
        <translation>Cannot save file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>无法打开文件 &quot;%1&quot;: %2</source>
        <translation>Cannot open file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>text</translation>
    </message>
    <message>
        <source>字体名</source>
        <translation>font name</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>不是普通文件</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>文件是只读的</source>
        <translation>File is read-only</translation>
    </message>
</context>
<context>
    <name>Kind</name>
    <message>
        <source>光线</source>
        <translation>Ray</translation>
    </message>
    <message>
        <source>方形玻璃</source>
        <translation>Glass block</translation>
    </message>
    <message>
        <source>三角形玻璃</source>
        <translation>Prism</translation>
    </message>
    <message>
        <source>理想凸透镜</source>
        <translation>Convex lens</translation>
    </message>
    <message>
        <source>理想凹透镜</source>
        <translation>Concave lens</translation>
    </message>
    <message>
        <source>凸面镜</source>
        <translation>Convex mirror</translation>
    </message>
    <message>
        <source>凹面镜</source>
        <translation>Concave mirror</translation>
    </message>
    <message>
        <source>镜子</source>
        <translation>Plane mirror</translation>
    </message>
    <message>
        <source>普通线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>quarnex::TForm1</name>
    <message>
        <source>属性</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>运行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>动态运行</source>
        <translation>Live run</translation>
    </message>
</context>
</TS>
